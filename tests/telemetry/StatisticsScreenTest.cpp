/*
 * Checks the statistics drawer from both ends: the formatting of played time by itself, then a
 * short game whose merge, purchase and gold must turn up in the rows. Expected figures come from
 * the live controllers where they can, so the test follows the game's own number format. A quit
 * and restart at the end show that played time is kept.
 */
#include "telemetry/StatisticsScreen.h"

#include <gtest/gtest.h>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Time.h"

namespace yr {
namespace {

TEST(StatisticsScreenTest, TimePlayedReadsInDaysHoursOrMinutes) {
    const StatisticsTexts texts;
    // Parts are cut off, not rounded: 59.9 gives 59s, and 90000 = 86400 + 3600 gives 1d 1h.
    // Negative time reads as zero, and the huge value reads as 1e15 seconds would.
    const std::pair<double, const char*> cases[] = {
        {0, "0m 00s"},
        {59.9, "0m 59s"},
        {125, "2m 05s"},
        {3600, "1h 00m"},
        {3 * 3600 + 7 * 60, "3h 07m"},
        {90000, "1d 1h"},
        {-5, "0m 00s"},
        {1e300, "11574074074d 1h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(StatisticsScreen::FormatTime(seconds, texts), text) << seconds;
}

TEST(StatisticsScreenTest, TheDrawerShowsWhatThePlayerHasDone) {
    test::GameHarness game;
    game.Step(2);
    auto* board = game.Find<MergeManager>();
    // Two items of index 2 merge into index 3, which the best item row shows below as level 4.
    board->GetSlot(0)->SetupAtIndex(2, false);
    board->GetSlot(1)->SetupAtIndex(2, false);
    game.Drag(0, 1);
    game.Advance(1.5);
    game.Run("key escape");  // the new item's screen
    game.Advance(0.6);
    game.Find<CurrencyController>()->AddCurrency(Currency::Gold, 1e6);
    game.Run("call UpgradeController.BuyBatch 2 2");
    game.Advance(125);
    game.Click("MoreButton");
    game.Click("StatisticsButton");
    game.Advance(0.6);

    // Rows by their names: the figures of this run, then of all time.
    auto row = [&](const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            if (game.LabelText("StatisticsName" + n) == name)
                return game.LabelText("StatisticsRun" + n) + " | " +
                       game.LabelText("StatisticsAll" + n);
        }
        // A missing row comes back as text, so the failed comparison names it.
        return std::string("no row ") + name;
    };
    auto* currencies = game.Find<CurrencyController>();
    const std::string run = currencies->FormatToString(currencies->totalGold);
    const std::string ever = currencies->FormatToString(currencies->totalGoldEver);
    EXPECT_EQ(row("Gold earned"), run + " | " + ever);
    EXPECT_EQ(row("Merges"), "\u2013 | 1") << "not kept per run";
    EXPECT_EQ(row("Upgrades bought"), "\u2013 | 2");
    EXPECT_EQ(row("Resets"), "\u2013 | 0");
    auto* stats = game.Find<StatTracker>();
    EXPECT_NEAR(stats->TimePlayed(), Time::GameTime(), 0.02) << "every second of this start";
    // The row is written anew first, so that it and the tracker speak of the same moment.
    game.Run("call StatisticsScreen.Refresh");
    EXPECT_GT(stats->TimePlayed(), 125.0);
    EXPECT_EQ(row("Time played"),
              "\u2013 | " + StatisticsScreen::FormatTime(stats->TimePlayed(), StatisticsTexts()));
    const std::string best = board->GetSmithies()[0].shopItems[3].itemName + "\nlevel 4";
    EXPECT_EQ(row("Best item"), best + " | " + best);

    const std::string before = row("Time played");
    game.Advance(60);
    EXPECT_NE(row("Time played"), before) << "counting while it is open";
    // Taken just before the quit, as the figure the next start must bring back.
    const double played = stats->TimePlayed();
    game.Quit();
    game.Restart();
    game.Step(2);
    EXPECT_NEAR(game.Find<StatTracker>()->TimePlayed(), played, 0.05) << "kept across starts";
}

}  // namespace
}  // namespace yr
