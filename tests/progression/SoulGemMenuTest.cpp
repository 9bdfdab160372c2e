/*
 * Plays the prestige reset in a running game and checks what it pays, what it clears and what it
 * keeps. PlayARun builds up a run worth resetting, and Reset carries one through from opening the
 * menu to its close. The reset takes several seconds of game time, during which the static flag
 * SoulGemMenu::resetting is up, so the tests move the clock to look at it midway and afterwards.
 * The remaining tests cover a refused reset, a back gesture and a restart while one is running.
 */
#include "progression/SoulGemMenu.h"

#include <gtest/gtest.h>

#include "board/BoardTestSupport.h"
#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "progression/UpgradeController.h"

namespace yr::test {
namespace {

class SoulGemMenuTest : public BoardTest {
  protected:
    CurrencyController& Currency() { return *CurrencyController::Instance(); }
    SoulGemMenu* Menu() { return game.Find<SoulGemMenu>(); }
    // A run worth `gold`, with the second smithy open and bought upgrades.
    void PlayARun(double gold) {
        // Currency::Gold still names the currency type here, although the fixture has a method
        // called Currency, because C++ ignores functions when it looks up a name before "::".
        Currency().AddCurrency(Currency::Gold, gold);
        board->UnlockShop(1);
        // The levels are written straight to the save, not bought. They are non-zero so that a
        // later 0 shows the reset cleared them.
        SaveManager::SetInt(UpgradeController::UpgradeKey("weaponSmith", 1), 7);
        SaveManager::SetInt(UpgradeController::UpgradeKey("armourSmith", 2), 3);
        Lay({4, 4, 6});
    }
    // Looks at the reset 3 seconds in, when it must still be running, and again at 6.5 seconds,
    // when it must be over. A failed ASSERT leaves only this helper, not the test that called it.
    void Reset() {
        ASSERT_EQ(game.Run("call SoulGemMenu.Open"), "");
        ASSERT_EQ(game.Run("call SoulGemMenu.KickOffReset"), "");
        game.Advance(3.0);
        EXPECT_TRUE(SoulGemMenu::resetting);
        EXPECT_TRUE(game.GetScene().FindNode("SoulGemOverlay")->ActiveSelf());
        game.Advance(3.5);
        EXPECT_FALSE(SoulGemMenu::resetting);
        EXPECT_FALSE(Menu()->IsOpen());
    }
};

TEST_F(SoulGemMenuTest, ARunOfATrillionGoldGivesThirtyThreeHeartsTwice) {
    const double gems = Currency().currentGems;
    PlayARun(1.0e12);
    game.Advance(1.0);
    EXPECT_TRUE(game.GetScene().FindNode("PrestigeButton")->ActiveSelf());
    ASSERT_EQ(game.Run("click PrestigeButton"), "");
    EXPECT_EQ(game.LabelText("SoulGemReward"), "+33");
    EXPECT_EQ(game.LabelText("SoulGemQuestion"), "Do you want to reset now for 33 hearts?");
    EXPECT_TRUE(game.ButtonInteractable("SoulGemResetButton"));
    EXPECT_FALSE(game.GetScene().FindNode("SoulGemRequirement")->ActiveSelf());
    Menu()->CloseInstant();

    Reset();
    EXPECT_EQ(game.LabelText("SoulGemBoost"), "+33%");
    EXPECT_EQ(Currency().soulGems, 33.0);
    EXPECT_NEAR(Currency().soulMultiplier, 1.33, 1e-12);
    EXPECT_EQ(Currency().currentGems, gems);
    EXPECT_EQ(Currency().currentGold, 50.0);
    EXPECT_FALSE(board->GetShopUnlocked(1));
    EXPECT_EQ(board->CurrentShop(), 0);
    EXPECT_GE(board->GetEmptySlots(), 19);  // emptied; the new run's first spawn may be in
    // The default of -1 tells a stored 0 from a missing key: the reset has to write the zero.
    EXPECT_EQ(SaveManager::GetInt(UpgradeController::UpgradeKey("weaponSmith", 1), -1), 0);
    EXPECT_EQ(SaveManager::GetInt(UpgradeController::UpgradeKey("armourSmith", 2), -1), 0);
    EXPECT_EQ(StatTracker::Instance()->GetStat("prestige"), 1.0);

    PlayARun(1.0e12);
    Reset();
    EXPECT_EQ(Currency().soulGems, 66.0);
    // The boost follows the total of hearts, 1 + 66 / 100, and does not compound, which would give
    // 1.33 × 1.33, about 1.77.
    EXPECT_NEAR(Currency().soulMultiplier, 1.66, 1e-12);
    EXPECT_EQ(Currency().timesReset, 2);
}

TEST_F(SoulGemMenuTest, BelowTwentyFiveHeartsTheResetIsRefused) {
    PlayARun(2.0e11);  // 22 hearts
    ASSERT_EQ(game.Run("call SoulGemMenu.Open"), "");
    EXPECT_EQ(game.LabelText("SoulGemReward"), "+22");
    EXPECT_FALSE(game.ButtonInteractable("SoulGemResetButton"));
    EXPECT_TRUE(game.GetScene().FindNode("SoulGemRequirement")->ActiveSelf());
    // The call goes past the disabled button, so KickOffReset has to refuse by itself.
    ASSERT_EQ(game.Run("call SoulGemMenu.KickOffReset"), "");
    game.Advance(7.0);
    EXPECT_EQ(Currency().soulGems, 0.0);
    EXPECT_TRUE(board->GetShopUnlocked(1));
}

TEST_F(SoulGemMenuTest, TheBackGestureWaitsForARunningReset) {
    PlayARun(1.0e12);
    ASSERT_EQ(game.Run("call SoulGemMenu.Open"), "");
    Menu()->KickOffReset();
    game.Advance(1.0);
    EXPECT_FALSE(Menu()->IsOpenForBack());
    // Asking the menu to close one second in must not cancel the reset: the hearts still arrive.
    Menu()->Close();
    game.Advance(6.0);
    EXPECT_EQ(Currency().soulGems, 33.0);
}

TEST_F(SoulGemMenuTest, ARestartDuringTheCountUpStartsBeforeTheReset) {
    PlayARun(1.0e12);
    game.Advance(6.0);  // the run is in the save
    ASSERT_EQ(game.Run("call SoulGemMenu.KickOffReset"), "");
    game.Advance(2.0);
    ASSERT_TRUE(SoulGemMenu::resetting);
    game.Restart();
    game.Step(1);
    // Being static, the flag does not go away with the old game's objects, so it has to be seen
    // down after the restart.
    EXPECT_FALSE(SoulGemMenu::resetting);
    EXPECT_EQ(CurrencyController::Instance()->soulGems, 0.0);
    EXPECT_TRUE(game.Find<MergeManager>()->GetShopUnlocked(1));
}

}  // namespace
}  // namespace yr::test
