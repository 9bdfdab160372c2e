#include "app/BalanceBot.h"

#include <gtest/gtest.h>

#include "app/BalancePlot.h"
#include "board/MergeManager.h"
#include "harness/GameHarness.h"
#include "platform/Scene.h"
#include "progression/SoulGemMenu.h"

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

// The tool plays with nobody watching, as it does: the goal line it reports still follows the
// game, from the second smithy to what comes after it.
TEST(BalanceBotTest, ReportsTheGoalLineOfEachSampleWhenNobodyWatches) {
    test::GameHarness game;
    Scene::SetWatched(false);
    BalanceBot bot(game.Session(), BalanceBot::Options{});
    const BalanceBot::Report report = bot.Play(30 * 60, 60);
    Scene::SetWatched(true);
    ASSERT_GE(report.samples.size(), 2u);
    const std::string& first = report.samples.front().goal;
    const std::string& last = report.samples.back().goal;
    EXPECT_NE(first.find("Next: "), std::string::npos) << first;
    EXPECT_FALSE(last.empty());
    EXPECT_NE(first, last);
}

// Played on with resets, the bot resets once a reset gives the hearts asked for, reports the
// minute, and the plot draws the four series with the reset marked.
TEST(BalanceBotTest, PlaysOnThroughResetsAndPlotsThem) {
    test::GameHarness game;
    BalanceBot::Options options;
    options.keepPlaying = true;
    options.resetAtHearts = 1;
    game.Find<SoulGemMenu>()->requirement = 1;  // the test content pays too little for 25
    std::vector<double> told;
    options.progress = [&told](double done) { told.push_back(done); };
    BalanceBot bot(game.Session(), options);
    const BalanceBot::Report report = bot.Play(2 * 3600, 600);
    ASSERT_FALSE(report.resetMinutes.empty());
    EXPECT_GT(report.unlockSeconds, 0);
    EXPECT_GE(report.samples.back().hearts, 1);
    EXPECT_GE(told.size(), 2u);
    const std::string svg = BalancePlot::Svg(report.samples, report.resetMinutes, "run");
    size_t lines = 0;
    for (size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 7);
}

// Mixed play: breaks between sessions go through the game's time-away path and pay gold on
// return; the minutes count the breaks, the active minutes do not.
TEST(BalanceBotTest, MixedPlayCollectsTheAwayGoldBetweenSessions) {
    test::GameHarness game;
    BalanceBot::Options options;
    options.keepPlaying = true;
    options.sessionsPerDay = 24;  // 10 minutes of play an hour, 50 away
    options.sessionMinutes = 10;
    BalanceBot bot(game.Session(), options);
    const BalanceBot::Report report = bot.Play(3 * 3600, 600);
    EXPECT_GT(report.awayGold, 0);
    ASSERT_GT(report.unlockSeconds, 0);
    EXPECT_LE(report.unlockActiveSeconds, report.unlockSeconds);
    ASSERT_FALSE(report.samples.empty());
    EXPECT_GT(report.samples.back().minute, 150);
}

}  // namespace
}  // namespace yr
