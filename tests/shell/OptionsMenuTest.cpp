/*
 * Clicks through the options menu as a player would and checks the result in three places: the
 * switches drawn, the live managers, and what is stored. The fixture opens the menu before each
 * test, and a test that restarts the game has to open it again itself. Restarts show which choices
 * and rewards come back from storage.
 */
#include "shell/OptionsMenu.h"

#include <gtest/gtest.h>

#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/DeviceInfo.h"
#include "platform/Services.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"

namespace yr::test {
namespace {

class OptionsMenuTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenOptions(); }
    // The hook is static and outlives the fixture; the erase test's lambda holds a reference to
    // its own local counter, so it must be gone before another test runs.
    void TearDown() override { SaveManager::onErased = nullptr; }

    void OpenOptions() {
        game.Click("OptionsButton");
        game.Advance(0.5);
    }
    OptionsMenu& Menu() { return *game.Find<OptionsMenu>(); }
    bool Shown(const std::string& node) {
        // The node has to exist, since it is used without a check; a parent that is hidden makes
        // the answer false.
        return game.GetScene().FindNode(node)->ActiveInHierarchy();
    }
    // A setting's switch, drawn on the button, shows whether it is on.
    bool On(const std::string& stem) {
        return game.GetScene().FindNode(stem + "Switch")->GetComponent<Toggle>()->IsOn();
    }
    StandInDeviceInfo& Device() {
        // The cast is to a reference, so a different device service would throw here and not give
        // null.
        return dynamic_cast<StandInDeviceInfo&>(Services::DeviceFacts());
    }

    GameHarness game;
};

TEST_F(OptionsMenuTest, MusicAndSoundSwitches) {
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_TRUE(On("Music"));
    EXPECT_TRUE(On("Sound"));
    game.Click("MusicToggle");
    game.Click("SoundToggle");
    EXPECT_TRUE(AudioManager::Instance()->MusicMuted());
    EXPECT_TRUE(AudioManager::Instance()->Muted());
    EXPECT_FALSE(On("Music"));
    EXPECT_FALSE(On("Sound"));
    EXPECT_EQ(game.Prefs().GetInt("musicMuted"), 1);

    game.Restart();
    OpenOptions();
    EXPECT_FALSE(On("Music"));
    EXPECT_FALSE(On("Sound"));
    game.Click("MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->MusicMuted());
    EXPECT_TRUE(On("Music"));
    EXPECT_EQ(game.Prefs().GetInt("musicMuted"), 0);
}

TEST_F(OptionsMenuTest, RemindersAreOnUntilSwitchedOff) {
    // No stored value counts as on; the key appears with the first click.
    EXPECT_FALSE(game.Prefs().HasKey("notificationsEnabled"));
    EXPECT_TRUE(On("Notifications"));
    game.Click("NotificationsToggle");
    EXPECT_EQ(game.Prefs().GetInt("notificationsEnabled"), 0);
    EXPECT_FALSE(On("Notifications"));
    game.Click("NotificationsToggle");
    EXPECT_EQ(game.Prefs().GetInt("notificationsEnabled"), 1);
    EXPECT_TRUE(On("Notifications"));
}

TEST_F(OptionsMenuTest, TheDiscordRewardIsPaidOnceAcrossRestarts) {
    EXPECT_TRUE(Shown("DiscordReward"));
    game.Click("DiscordButton");
    EXPECT_EQ(CurrencyController::Instance()->currentGems, 15);
    EXPECT_EQ(game.LabelText("GemCounter"), "15");
    EXPECT_EQ(Device().openedUrls, std::vector<std::string>{"https://discord.gg/yarrowen"});
    // The reward mark goes five seconds after the click: 4.9 is just before, 4.9 + 0.2 = 5.1 just
    // after.
    game.Advance(4.9);
    EXPECT_TRUE(Shown("DiscordReward"));
    game.Advance(0.2);
    EXPECT_FALSE(Shown("DiscordReward"));

    game.Restart();
    OpenOptions();
    EXPECT_EQ(CurrencyController::Instance()->currentGems, 15);
    EXPECT_FALSE(Shown("DiscordReward"));
    game.Click("DiscordButton");
    EXPECT_EQ(CurrencyController::Instance()->currentGems, 15);
    // The recorded links survive the restart, so the click before it and the one after it add up
    // to two.
    EXPECT_EQ(Device().openedUrls.size(), 2u);  // the link opens on every press
}

TEST_F(OptionsMenuTest, CreditsOpenAndClose) {
    game.Click("CreditsButton");
    game.Advance(0.5);
    EXPECT_TRUE(Shown("CreditsPopup"));
    game.Click("CreditsCloseButton");
    game.Advance(0.6);
    EXPECT_FALSE(Shown("CreditsPopup"));
    EXPECT_TRUE(Menu().IsOpen());
}

TEST_F(OptionsMenuTest, ErasingAsksFirstThenErasesAndAsksForARestart) {
    int restarts = 0;
    SaveManager::onErased = [&] { ++restarts; };
    CurrencyController::Instance()->AddCurrency(Currency::Gold, 500);
    // Saving makes sure the key exists, so finding it after the cancel and missing it after the
    // confirm both prove something.
    CurrencyController::Instance()->SaveCurrentCurrency();

    game.Click("EraseProgressButton");
    game.Advance(0.5);
    game.Click("EraseCancelButton");
    game.Advance(0.6);
    EXPECT_FALSE(Shown("EraseConfirmPopup"));
    EXPECT_TRUE(SaveManager::HasKey("CurrencyData"));
    EXPECT_EQ(restarts, 0);

    game.Click("EraseProgressButton");
    game.Advance(0.5);
    game.Click("EraseConfirmButton");
    // No time is advanced after the confirm: the erase, the callback and the hiding are done
    // within the click.
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(SaveManager::HasKey("CurrencyData"));
    EXPECT_FALSE(Shown("EraseConfirmPopup"));
}

}  // namespace
}  // namespace yr::test
