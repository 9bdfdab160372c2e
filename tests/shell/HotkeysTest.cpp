/*
 * Plays a real game through the harness by key name and checks what the shortcuts do to screens,
 * sound and the power saver setting. The fixture holds a fresh game for each test; Press sends a
 * key and lets the animations run out, and Open then reads whether a screen's node is still
 * active. The last test needs no game and checks how names turn into keys and back.
 */
#include "shell/Hotkeys.h"

#include <gtest/gtest.h>

#include "board/MergeManager.h"
#include "harness/GameHarness.h"
#include "platform/Key.h"
#include "platform/Label.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"
#include "shell/HudBar.h"

namespace yr {
namespace {

class HotkeysTest : public testing::Test {
  protected:
    void SetUp() override { game.Step(2); }
    // An ASSERT returns just from the function it stands in, so a refused key is recorded as a
    // failure but the calling test goes on.
    void Press(const std::string& key) {
        ASSERT_EQ(game.Run("key " + key), "") << key;
        // A closing screen's node stays active until its animation ends, about half a second, and
        // Open would still see it before that.
        game.Advance(0.6);
    }
    bool Open(const std::string& screen) {
        Node* node = game.GetScene().FindNode(screen);
        // A name without a node reads as closed, the same as a hidden screen.
        return node && node->ActiveSelf();
    }

    test::GameHarness game;
};

TEST_F(HotkeysTest, AScreensKeyOpensItClosesItAndTradesItForAnother) {
    Press("u");
    EXPECT_TRUE(Open("UpgradeScreen"));
    // One press does both halves of the trade; no Escape comes between.
    Press("s");
    EXPECT_FALSE(Open("UpgradeScreen"));
    EXPECT_TRUE(Open("ShopsScreen"));
    Press("s");
    EXPECT_FALSE(Open("ShopsScreen"));
    // Two keys lead to KeysScreen, so the list goes by key and not by screen.
    const std::pair<const char*, const char*> screens[] = {
        {"b", "BonusScreen"}, {"w", "SpinWheelScreen"}, {"t", "TreatScreen"},
        {"o", "OptionsMenu"}, {"?", "KeysScreen"},      {"f1", "KeysScreen"}};
    for (const auto& [key, screen] : screens) {
        Press(key);
        EXPECT_TRUE(Open(screen)) << key;
        Press("escape");
        EXPECT_FALSE(Open(screen)) << key;
    }
    Press("d");
    EXPECT_TRUE(Open("BottomDrawer"));
    Press("d");
    EXPECT_FALSE(Open("BottomDrawer"));
}

TEST_F(HotkeysTest, APopUpThatAsksSomethingKeepsTheKeyboard) {
    Press("o");
    game.Click("EraseProgressButton");
    game.Advance(0.6);
    ASSERT_TRUE(Open("EraseConfirmPopup"));
    Press("u");
    EXPECT_FALSE(Open("UpgradeScreen"));
    EXPECT_TRUE(Open("EraseConfirmPopup"));
    Press("m");  // the sound is no question
    EXPECT_TRUE(game.Find<AudioManager>()->Muted());
}

TEST_F(HotkeysTest, MuteSilencesBothAndGivesBackWhatPlayed) {
    auto* audio = game.Find<AudioManager>();
    // Music starts muted and sound does not, so the second press has to bring back two different
    // states.
    audio->SetMusicMuted(true);
    Press("m");
    EXPECT_TRUE(audio->Muted());
    EXPECT_TRUE(audio->MusicMuted());
    Press("m");
    EXPECT_FALSE(audio->Muted());
    EXPECT_TRUE(audio->MusicMuted()) << "the music was off before";
    // The default -1 tells a stored 0 from a setting that was not written.
    EXPECT_EQ(game.Prefs().GetInt(AudioManager::kMutedKey, -1), 0);
}

TEST_F(HotkeysTest, PowerSaverKeySwitchesTheSettingAndItsSwitch) {
    Press("p");
    EXPECT_TRUE(game.Find<MergeManager>()->Options().powerSaver);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    Press("o");
    game.Click("GameSettingsButton");
    game.Advance(0.6);
    // The first press came while the settings were closed, the next comes while they show: the
    // switch has to follow both.
    EXPECT_TRUE(game.Find<MergeManager>()->View().powerSaverToggle->IsOn());
    Press("p");
    EXPECT_FALSE(game.Find<MergeManager>()->Options().powerSaver);
    EXPECT_FALSE(game.Find<MergeManager>()->View().powerSaverToggle->IsOn());
}

TEST_F(HotkeysTest, TheKeysScreenListsEveryKey) {
    Press("o");
    game.Click("KeysButton");
    game.Advance(0.6);
    ASSERT_TRUE(Open("KeysScreen"));
    std::string listed;
    // Rows count up from 0 without a gap; the first missing number ends the list.
    for (int i = 0; game.GetScene().FindNode("KeysCapText" + std::to_string(i)); ++i)
        listed += game.LabelText("KeysCapText" + std::to_string(i)) + "=" +
                  game.LabelText("KeysWhat" + std::to_string(i)) + "\n";
    // The newline closes each entry, so a longer description does not match.
    for (const char* line :
         {"U=Upgrades\n", "S=Smithies\n", "B=Bonuses\n", "W=Wheel\n", "T=Treats\n",
          "D=More (the drawer)\n", "O=Options\n", "? or F1=This list of keys\n",
          "M=Sound and music on or off\n", "P=Power saver on or off\n",
          "F11 or Alt+Enter=Full screen on or off\n", "Ctrl+Q=Quit\n",
          "Esc=Close, or open the options\n"})
        EXPECT_NE(listed.find(line), std::string::npos) << line << "in\n" << listed;
}

TEST(KeyTest, NamesAndCaps) {
    EXPECT_EQ(KeyFromName("U"), Key::U);
    EXPECT_EQ(KeyFromName("z"), Key::Z);
    EXPECT_EQ(KeyFromName("?"), Key::Question);
    EXPECT_EQ(KeyFromName("F1"), Key::F1);
    // Unknown names and repeated letters give None instead of a near match.
    EXPECT_EQ(KeyFromName("f13"), Key::None);
    EXPECT_EQ(KeyFromName("uu"), Key::None);
    EXPECT_EQ(KeyCap(Key::U), "U");
    EXPECT_EQ(KeyCap(Key::Question), "?");
    EXPECT_EQ(LetterKey('#'), Key::None);
}

}  // namespace
}  // namespace yr
