/*
 * Follows the first lesson from a new game to its end, and checks that the stored tutComplete
 * keeps it from beginning again after a restart or an erase. The last test opens information
 * pop-ups by id, straight and through a screen's button.
 */
#include "shell/SimpleTutorial.h"

#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/Label.h"
#include "platform/PreferenceStore.h"
#include "shell/TutorialHand.h"
#include "shell/TutorialInfo.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

// Also false while no hand exists yet, so it can be asked on the first frame.
bool HandShown() {
    return TutorialHand::Instance() && TutorialHand::Instance()->IsShown();
}

TEST(SimpleTutorialTest, ABrandNewGameShowsTheHandUntilTheFirstMergeForGood) {
    test::GameHarness game;
    game.Step(1);
    // The hand comes with the second frame, not the first.
    EXPECT_FALSE(HandShown());
    game.Step(1);
    EXPECT_TRUE(HandShown());
    game.Run("call MergeManager.FillSlots 2");
    game.Step(1);
    EXPECT_TRUE(TutorialHand::Instance()->hand->ActiveSelf());  // over the pair

    game.Drag(0, 1);
    game.Step(1);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(game.Prefs().GetInt("tutComplete", 0), 1);
    // The lesson's end runs again on the next merge and hides what is hidden.
    SimpleTutorial::Instance()->Complete();
    EXPECT_FALSE(HandShown());

    game.Restart();
    game.Step(3);
    EXPECT_FALSE(HandShown());
}

TEST(SimpleTutorialTest, AWipedSaveWithTheLessonDoneBeginsNothing) {
    test::GameHarness game;
    // The mark lives in the preferences, which the erase of the save leaves alone.
    game.Prefs().SetInt("tutComplete", 1);
    game.Run("call SaveManager.EraseData");
    game.Step(3);
    EXPECT_FALSE(HandShown());
}

TEST(SimpleTutorialTest, InformationPopupsOpenByTheirId) {
    test::GameHarness game;
    game.Step(1);
    auto* info = TutorialInfo::Instance();
    // An unknown id opens nothing.
    game.Run("call TutorialInfo.OpenPopup nothing");
    EXPECT_FALSE(info->popup->IsOpen());
    game.Click("UpgradesButton");
    game.Click("UpgradeInfoButton");
    EXPECT_TRUE(info->popup->IsOpen());
    EXPECT_EQ(info->bodyText->text, "Gold buys upgrades.");
}

}  // namespace
}  // namespace yr
