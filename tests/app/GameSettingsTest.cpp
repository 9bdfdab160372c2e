/*
 * Works the options screens by clicks and checks that a changed setting takes effect at once and
 * is still there after a restart. Two helpers open the settings page and find a switch by its
 * node's name; the tests then compare the control with what it governs, such as the board's
 * options, the frame rate or the motion on the board. The last test closes stacked screens through
 * the back gesture.
 */
#include <gtest/gtest.h>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/BackHandler.h"
#include "platform/Motion.h"
#include "platform/ParticleEmitter.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "shell/ReduceMotionSetting.h"

namespace yr::test {
namespace {

// The waits of 0.6 seconds give each screen time to open before the next click needs its buttons.
void OpenSettings(GameHarness& game) {
    game.Step(2);
    game.Click("OptionsButton");
    game.Advance(0.6);
    game.Click("GameSettingsButton");
    game.Advance(0.6);
}

// Null both when no node has the name and when the node has no Toggle. After a restart the tests
// look the switch up again instead of keeping the pointer.
Toggle* SwitchNamed(GameHarness& game, const std::string& name) {
    Node* node = game.GetScene().FindNode(name);
    return node ? node->GetComponent<Toggle>() : nullptr;
}

TEST(GameSettingsTest, BoardSwitchesAreOnTheOptionsScreenAndKeptAcrossRestarts) {
    GameHarness game;
    OpenSettings(game);
    const char* switches[] = {"ScientificToggle", "PopoffToggle", "BackgroundToggle", "RuneToggle",
                              "PowerSaverToggle"};
    // Stops the test at a missing switch, before the lines below use the pointers unchecked.
    for (const char* name : switches) ASSERT_NE(SwitchNamed(game, name), nullptr) << name;
    // Known to be off first, so the click turns it on and the value after the restart cannot be
    // the default.
    EXPECT_FALSE(SwitchNamed(game, "ScientificToggle")->IsOn());
    game.Click("ScientificToggle");
    game.Click("PowerSaverToggle");
    EXPECT_TRUE(game.Find<MergeManager>()->Options().useScientific);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    game.Restart();
    game.Step(1);
    EXPECT_TRUE(SwitchNamed(game, "ScientificToggle")->IsOn());
    EXPECT_TRUE(SwitchNamed(game, "PowerSaverToggle")->IsOn());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

// The pop-off style has one control, which says what each style does and is what the game
// uses at once and after a restart.
TEST(GameSettingsTest, ThePopoffStyleIsOneExplainedControl) {
    GameHarness game;
    OpenSettings(game);
    EXPECT_EQ(game.LabelText("IncomeStyleButton"), "Individual");
    EXPECT_EQ(game.LabelText("IncomeStyleMeaning"), "Each item shows its gold as it pays");
    game.Click("IncomeStyleButton");
    EXPECT_EQ(game.LabelText("IncomeStyleButton"), "Synced");
    EXPECT_EQ(game.LabelText("IncomeStyleMeaning"), "All items show their gold at once");
    EXPECT_EQ(game.Find<MergeManager>()->GetIncomeStyle(), PopoffStyle::Synced);
    game.Restart();
    game.Step(1);
    EXPECT_EQ(game.LabelText("IncomeStyleButton"), "Synced");
    EXPECT_EQ(game.Find<MergeManager>()->GetIncomeStyle(), PopoffStyle::Synced);
    EXPECT_EQ(game.GetScene().FindNode("SyncToggle"), nullptr);  // no second switch to disagree
}

}  // namespace
}  // namespace yr::test

namespace yr::test {
namespace {

TEST(GameSettingsTest, ReduceMotionIsTheDevicesChoiceAndStillsTheBoard) {
    GameHarness game;
    OpenSettings(game);
    game.Click("ReduceMotionToggle");
    EXPECT_TRUE(Motion::Reduced());
    // The fallback is 0, so a preference that was never written fails the check.
    EXPECT_EQ(game.Prefs().GetInt(ReduceMotionSetting::kPrefKey, 0), 1);
    game.Restart();
    game.Step(2);
    EXPECT_TRUE(SwitchNamed(game, "ReduceMotionToggle")->IsOn());
    ASSERT_TRUE(Motion::Reduced()) << "kept in the preferences";

    auto* board = game.Find<MergeManager>();
    // Two equal items side by side, so that dragging one onto the other makes exactly one merge.
    board->GetSlot(0)->SetupAtIndex(2, false);
    board->GetSlot(1)->SetupAtIndex(2, false);
    game.Drag(0, 1);
    // The merge has to be certain first, as the absence of sparks would prove nothing without it.
    ASSERT_EQ(game.Find<StatTracker>()->GetStat("merges"), 1.0);
    EXPECT_EQ(board->View().mergeEffect->TotalBursts(), 0) << "no sparks";
    Node* income = game.GetScene().FindNode("IncomeLabel");
    // Shown by hand, then given half a second in which a pulse would move the scale away from 1.
    income->SetActive(true);
    game.Advance(0.5);
    EXPECT_EQ(income->scale.x, 1.0f) << "no pulse";
}

TEST(BackGestureTest, ClosesTheTopmostOpenScreenOnly) {
    GameHarness game;
    game.Step(2);
    game.Click("OptionsButton");
    game.Advance(0.6);
    game.Click("CreditsButton");
    game.Advance(0.6);
    // The credits were opened from the options, so both are open and the first call may close only
    // the credits.
    EXPECT_TRUE(BackHandler::CloseTopmost(game.GetScene()));
    game.Advance(0.6);
    EXPECT_FALSE(game.GetScene().FindNode("CreditsPopup")->ActiveSelf());
    EXPECT_TRUE(game.GetScene().FindNode("OptionsMenu")->ActiveSelf());
    EXPECT_TRUE(BackHandler::CloseTopmost(game.GetScene()));
    game.Advance(0.6);
    EXPECT_FALSE(game.GetScene().FindNode("OptionsMenu")->ActiveSelf());
    // With both screens closed, false reports that the gesture found nothing to close.
    EXPECT_FALSE(BackHandler::CloseTopmost(game.GetScene()));
}

}  // namespace
}  // namespace yr::test
