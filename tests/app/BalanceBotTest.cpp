#include "app/BalanceBot.h"

#include <gtest/gtest.h>

#include "board/MergeManager.h"
#include "harness/GameHarness.h"

namespace yr {
namespace {

// On the small test content the second smithy costs 1,000 gold and needs item 5 in the first.
TEST(BalanceBotTest, PlaysUntilTheSecondSmithyIsBoughtAndEntered) {
    test::GameHarness game;
    BalanceBot bot(game.Session(), BalanceBot::Options{});
    const BalanceBot::Report report = bot.Play(30 * 60, 60);
    ASSERT_GT(report.unlockSeconds, 0);
    EXPECT_LT(report.unlockSeconds, 10 * 60);
    EXPECT_GE(report.highestAtUnlock, 5);
    EXPECT_EQ(game.Find<MergeManager>()->CurrentShop(), 1);
    ASSERT_GE(report.samples.size(), 2u);
    EXPECT_GT(report.samples.back().goldPerSecond, report.samples.front().goldPerSecond);
}

}  // namespace
}  // namespace yr
