/*
 * Drives the daily reward calendar through a full game harness, moving the device clock to change
 * the day. Opening the menu, choosing today and claiming the selection are separate steps, and the
 * saved index, the gem balance and the notification show what a claim did. The cases cover a
 * streak, a missed day, the wrap after the last day and a clock set back.
 */
#include "rewards/DailyReward.h"

#include <gtest/gtest.h>

#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/Node.h"

namespace yr {
namespace {

TEST(DailyRewardTest, ConsecutiveDaysWalkTheCalendarAndAMissedDayStartsAgain) {
    test::GameHarness game;
    game.Step(2);
    auto* daily = DailyReward::Instance();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->CheckNotification());
    EXPECT_EQ(daily->currentDay, 0);
    const double gems = CurrencyController::Instance()->currentGems;

    game.Run("call DailyReward.OpenMenu");
    game.Run("call DailyReward.ClaimToday");
    EXPECT_TRUE(daily->popupClaim->ActiveSelf());
    game.Run("call DailyReward.ClaimSelected");
    EXPECT_EQ(SaveManager::GetInt("lastClaim", -1), 0);
    EXPECT_FALSE(daily->CheckNotification());
    EXPECT_FALSE(daily->Claim(1));  // not before tomorrow

    game.Run("clock device +86400");
    game.Run("call DailyReward.OpenMenu");
    game.Run("call DailyReward.ClaimToday");
    game.Run("call DailyReward.ClaimSelected");
    EXPECT_EQ(SaveManager::GetInt("lastClaim", -1), 1);
    // Day index 0 paid 1 gem and day index 1 paid 2, both on top of the starting balance.
    EXPECT_DOUBLE_EQ(CurrencyController::Instance()->currentGems, gems + 1 + 2);

    // Two days on from the last claim leaves one day unclaimed, so reloading drops the streak: the
    // index returns to 0 and no day counts as claimed.
    game.Run("clock device +172800");
    daily->LoadRewardData();
    EXPECT_EQ(daily->currentDay, 0);
    EXPECT_EQ(daily->lastClaimedDay, -1);
    EXPECT_TRUE(daily->Claim(0));
}

TEST(DailyRewardTest, AfterTheLastDayComesDayOneAndTheDateMovedBackGivesNothing) {
    test::GameHarness game;
    game.Step(2);
    auto* daily = DailyReward::Instance();
    for (int day = 0; day < 3; ++day) {
        EXPECT_TRUE(daily->Claim(day)) << day;
        game.Run("clock device +86400");
    }
    daily->LoadRewardData();
    EXPECT_EQ(daily->currentDay, 0);
    EXPECT_TRUE(daily->CheckNotification());
    EXPECT_TRUE(daily->Claim(0));
    // The last claim was made three days after the start, so this puts the device on a date before
    // it, and neither the notice nor a claim may come of that.
    game.Run("clock device -172800");
    EXPECT_FALSE(daily->CheckNotification());
    EXPECT_FALSE(daily->Claim(1));
}

TEST(DailyRewardTest, TheNoticeWaitsForTenThousandGoldEarned) {
    test::GameHarness game;
    game.Step(2);
    auto* daily = DailyReward::Instance();
    auto* currency = CurrencyController::Instance();
    currency->totalGoldEver = 10000;
    daily->SetNotification();
    EXPECT_FALSE(daily->notificationSymbol->ActiveSelf());
    currency->totalGoldEver = 10001;
    game.Advance(61);
    EXPECT_TRUE(daily->notificationSymbol->ActiveSelf());
}

}  // namespace
}  // namespace yr
