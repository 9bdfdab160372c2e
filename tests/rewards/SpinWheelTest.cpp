/*
 * Checks the prize wheel from its angle arithmetic up to paid and free spins in a running game.
 * Queued random values fix where the wheel stops, so the sector and the prize are known in
 * advance. A spin selects a sector, a later claim pays it once, and the free spin returns with the
 * next local day.
 */
#include "rewards/SpinWheel.h"

#include <gtest/gtest.h>

#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/Random.h"
#include "shell/UIScreen.h"

namespace yr {
namespace {

double Gems() {
    return CurrencyController::Instance()->currentGems;
}

TEST(SpinWheelTest, TheTargetAvoidsBordersAndThePrizeIsWhereTheWheelStops) {
    // 350 and r = 10: -380, remainder -20, 0.444..., near a border.
    EXPECT_NEAR(SpinWheel::Relative(SpinWheel::TargetFor(350.0f, 10.0f)), 20.0f / 45.0f, 1e-6);
    // Whole turns and whole sectors drop out and the sign is ignored: 731 = 16 × 45 + 11.
    EXPECT_FLOAT_EQ(SpinWheel::Relative(-731.0f), 11.0f / 45.0f);
    // Eight sectors are 45 degrees wide and centred on multiples of 45, and an angle exactly on a
    // border goes to the even neighbour. 22.5 / 45 = 0.5 gives 0, 67.5 / 45 = 1.5 gives 2, and
    // 337.5 / 45 = 7.5 gives 8, which wraps to 0. Negative angles wrap too, so -90 is the same as
    // 270.
    struct Case {
        float angle;
        int sector;
    } cases[] = {{337.5f, 0}, {22.5f, 0}, {67.5f, 2}, {270.0f, 6}, {-90.0f, 6}, {44.0f, 1}};
    for (const Case& c : cases) EXPECT_EQ(SpinWheel::SectorAt(c.angle, 8), c.sector) << c.angle;
}

TEST(SpinWheelTest, AFreeSpinPaysTheSectorUnderThePointerOncePerDay) {
    test::GameHarness game;
    game.Step(2);
    auto* wheel = SpinWheel::Instance();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->GetSpinAvailable());
    const double before = Gems();
    // r = 0.55 × 360 = 198 lands near a border (relative 0.4) and is drawn again: r = 90.
    Random::QueueValues({0.55f, 0.25f});
    EXPECT_EQ(game.Run("call SpinWheel.FreeSpin"), "");
    EXPECT_TRUE(wheel->IsSpinning());
    game.Advance(4.0);
    EXPECT_FALSE(wheel->IsSpinning());
    // From 0 backwards 810 degrees: the wheel stands at 270, sector 6, which pays 7 gems.
    EXPECT_NEAR(wheel->WheelAngle(), 270.0f, 1e-3);
    EXPECT_EQ(wheel->selection, 6);
    EXPECT_TRUE(wheel->rewardScreen->IsOpen());
    EXPECT_EQ(game.Run("call SpinWheel.Claim"), "");
    EXPECT_DOUBLE_EQ(Gems(), before + 7);
    // The default of 1 differs from the expected 0, so this passes only if the used spin was
    // really saved.
    EXPECT_EQ(SaveManager::GetInt("DailySpins", 1), 0);

    // A second claim pays nothing; a second free spin the same day does not start.
    game.Step(40);
    game.Run("call SpinWheel.Claim");
    game.Run("call SpinWheel.FreeSpin");
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_DOUBLE_EQ(Gems(), before + 7);
    EXPECT_FALSE(wheel->GetSpinAvailable());

    game.Run("clock device +86400");
    EXPECT_TRUE(wheel->GetSpinAvailable());
    game.Run("call SpinWheel.FreeSpin");
    EXPECT_TRUE(wheel->IsSpinning());
}

// Each sector shows what it pays, and once the free spin is used the wheel says when the next
// local day brings another.
TEST(SpinWheelTest, SectorsShowTheirAmountsAndTheWheelSaysWhenTheNextFreeSpinComes) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    // At 21:30 there are 2 h 30 min left until local midnight, the figure expected once the free
    // spin is used.
    game.DeviceClock().Set(DateTime{2026, 12, 23, 21, 30, 0});
    game.Step(2);
    auto* wheel = SpinWheel::Instance();
    ASSERT_NE(wheel, nullptr);
    ASSERT_FALSE(wheel->rewards.empty());
    for (size_t i = 0; i < wheel->rewards.size(); ++i) {
        EXPECT_FALSE(wheel->rewards[i].amount.empty()) << i;
        EXPECT_EQ(game.LabelText("WheelSectorAmount" + std::to_string(i)),
                  wheel->rewards[i].amount);
    }
    EXPECT_EQ(game.Run("call SpinWheel.OpenMenu"), "");
    game.Step(2);
    EXPECT_EQ(game.LabelText("FreeSpinCount"), "Free spins today: 1");
    EXPECT_EQ(game.Run("call SpinWheel.FreeSpin"), "");
    game.Advance(4.0);
    game.Run("call SpinWheel.Claim");
    game.Advance(1.5);
    EXPECT_EQ(game.LabelText("FreeSpinCount"), "Next free spin in 2 h 30 min");
    // After the 1.5 second advance a little under a minute and a half remains, which the label
    // rounds up to 2 min.
    game.DeviceClock().Set(DateTime{2026, 12, 23, 23, 58, 30});
    game.Advance(1.5);
    EXPECT_EQ(game.LabelText("FreeSpinCount"), "Next free spin in 2 min");
}

TEST(SpinWheelTest, APaidSpinTakesTwentyGemsAndAQuitMidSpinKeepsThePrize) {
    test::GameHarness game;
    game.Step(2);
    CurrencyController::Instance()->currentGems = 20;
    // One value is enough: 0.25 × 360 = 90 puts the stop in the middle of a sector, so there is no
    // second draw.
    Random::QueueValues({0.25f});
    game.Run("call SpinWheel.BuySpin");
    EXPECT_DOUBLE_EQ(Gems(), 0.0);
    // The game is restarted while the wheel still turns. The prize must therefore be saved before
    // the wheel stops, or the gems paid for the spin would be lost.
    game.Step(30);
    game.Restart();
    game.Step(2);
    auto* wheel = SpinWheel::Instance();
    EXPECT_TRUE(wheel->HasPrizeWaiting());
    EXPECT_EQ(wheel->selection, 6);
    game.Run("call SpinWheel.Claim");
    EXPECT_DOUBLE_EQ(Gems(), 7.0);
    // The 7 gems just won do not cover the price of 20, so the refreshed button is disabled and a
    // direct call starts no spin either.
    wheel->SetupScreen();
    EXPECT_FALSE(game.ButtonInteractable("BuySpinButton"));
    game.Run("call SpinWheel.BuySpin");
    EXPECT_FALSE(wheel->IsSpinning());
}

}  // namespace
}  // namespace yr
