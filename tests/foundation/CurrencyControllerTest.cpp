/*
 * Checks the gold, gem and soul gem bookkeeping on a running harness game: balances, totals,
 * counters, statistics, prestige resets and the stored record. A change reaches the controller's
 * fields first, then the store's memory, and the file with an autosave, a pause, a reset or an
 * explicit save. RecordInFile reads that last stage, so a test can tell a saved amount from one
 * held in memory. Two static switches, unwatched and autosaveWallSeconds, outlive a game and are
 * set back after each test.
 */
#include "foundation/CurrencyController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/SaveManager.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/Label.h"
#include "platform/ParticleEmitter.h"

namespace yr::test {
namespace {

// GoogleTest builds a new fixture for each test, so each one begins with a new game and the
// default record.
class CurrencyControllerTest : public ::testing::Test {
  protected:
    // Runs even when an assertion ends a test early, so a changed static cannot leak into the next
    // test.
    void TearDown() override {
        CurrencyController::unwatched = false;
        SaveManager::autosaveWallSeconds = 0.0;
    }

    // Asks for the instance on each call, so it still works after a restart. Its name hides the
    // enum inside the fixture, which is why the tests write yr::Currency.
    CurrencyController& Currency() { return *CurrencyController::Instance(); }
    StatTracker& Stats() { return *StatTracker::Instance(); }
    // The record as the save file holds it (not the store's memory).
    std::optional<std::string> RecordInFile() {
        // Gives no value when the file lacks the record; a record that is not text makes std::get
        // throw.
        SaveManager* store = SaveManager::Instance();
        TaggedEntries file = store->GetData(store->filename);
        const TaggedValue* value = file.Find("CurrencyData");
        if (!value) return std::nullopt;
        return std::get<std::string>(*value);
    }

    GameHarness game;
};

TEST_F(CurrencyControllerTest, NewGameStartsFromTheDefaultRecord) {
    EXPECT_EQ(Currency().currentGold, 50);
    EXPECT_EQ(Currency().currentGems, 10);
    EXPECT_EQ(Currency().soulMultiplier, 1.0);
    EXPECT_EQ(game.LabelText("GoldCounter"), "50");
    EXPECT_EQ(game.LabelText("GemCounter"), "10");
    // The pause writes the save, so the same text must then be found both by the printed key and
    // in the file. Its fields are gold, gems, gold of this run, gold ever, soul gems and resets.
    EXPECT_EQ(game.Run("pause"), "");
    EXPECT_EQ(game.Run("print-key CurrencyData"), "");
    EXPECT_EQ(game.Output(), "50;10;50;50;0;0\n");
    EXPECT_EQ(RecordInFile(), "50;10;50;50;0;0");
}

TEST_F(CurrencyControllerTest, AddCurrencyKeepsTotalsAndStatistics) {
    auto& c = Currency();
    c.AddCurrency(yr::Currency::Gold, 100);  // 150 gold
    EXPECT_EQ(c.totalGold, 150);
    EXPECT_EQ(c.totalGoldEver, 150);
    // The statistic follows the total, so it reads 150 with the starting 50 included, and not the
    // 100 just added.
    EXPECT_EQ(Stats().GetStat("gold"), 150);

    // Spending lowers the balance from 150 to 50 but leaves both totals at 150; the amount goes to
    // a statistic of its own as a positive number.
    c.AddCurrency(yr::Currency::Gold, -100);
    EXPECT_EQ(c.currentGold, 50);
    EXPECT_EQ(c.totalGold, 150);
    EXPECT_EQ(c.totalGoldEver, 150);
    EXPECT_EQ(Stats().GetStat("goldSpent"), 100);

    c.AddCurrency(yr::Currency::Gems, 7);
    c.AddCurrency(yr::Currency::Gems, -3);
    // Zero counts as neither earned nor spent: 10 + 7 - 3 leaves 14 gems.
    c.AddCurrency(yr::Currency::Gems, 0);
    EXPECT_EQ(c.currentGems, 14);
    EXPECT_EQ(Stats().GetStat("gemsEarned"), 7);
    EXPECT_EQ(Stats().GetStat("gemsSpent"), 3);
    EXPECT_TRUE(SaveManager::HasKey("statgemsSpent"));

    // Soul gems cannot be added this way, and a value outside the enum is ignored without touching
    // another balance.
    c.AddCurrency(yr::Currency::SoulGems, 5);
    c.AddCurrency(static_cast<yr::Currency>(7), 5);
    EXPECT_EQ(c.soulGems, 0);
    EXPECT_EQ(c.currentGold, 50);
    EXPECT_EQ(c.currentGems, 14);
    EXPECT_EQ(game.LabelText("GemCounter"), "14");
}

TEST_F(CurrencyControllerTest, CountersFollowTheScientificOption) {
    auto& c = Currency();
    c.AddCurrency(yr::Currency::Gold, 123456 - 50);
    EXPECT_EQ(game.LabelText("GoldCounter"), "123k");
    bool scientific = true;
    c.scientificOption = [&] { return scientific; };
    // Adding zero changes no balance but redraws the counter, which is how the switched option
    // becomes visible.
    c.AddCurrency(yr::Currency::Gold, 0);
    c.AddCurrency(yr::Currency::Gems, 0);
    EXPECT_EQ(game.LabelText("GoldCounter"), "1.23e5");
    EXPECT_EQ(game.LabelText("GemCounter"), "10");
    // The member follows the option, while the two static functions below keep their own style
    // whatever the option says.
    EXPECT_EQ(c.FormatToString(1234567), "1.23e6");
    EXPECT_EQ(CurrencyController::CurrencyToString(1234567), "1.23m");
    EXPECT_EQ(CurrencyController::GetScientificFormatAlt(1234567), "1.23E+6");
}

TEST_F(CurrencyControllerTest, EffectsFireOnlyForTheOperationsWithEffect) {
    auto& c = Currency();
    auto* goldBurst = game.GetScene().FindNode("GoldCounter")->GetComponent<ParticleEmitter>();
    auto* gemBurst = game.GetScene().FindNode("GemCounter")->GetComponent<ParticleEmitter>();
    c.AddGold(10);
    c.AddGems(1);
    EXPECT_EQ(goldBurst->TotalBursts() + gemBurst->TotalBursts(), 0);
    c.AddGoldWithEffect(10);
    c.AddGemsWithEffect(2);
    EXPECT_EQ(goldBurst->TotalBursts(), 1);
    EXPECT_EQ(gemBurst->TotalBursts(), 1);
    EXPECT_EQ(c.currentGold, 70);
    EXPECT_EQ(c.currentGems, 13);
    c.onAddGoldSpecial = nullptr;  // an absent effect is skipped
    c.AddGoldWithEffect(1);
    EXPECT_EQ(c.currentGold, 71);
}

TEST_F(CurrencyControllerTest, PrestigeRewardAndMultiplierOverTwoResets) {
    auto& c = Currency();
    EXPECT_EQ(c.GetSoulGemsToAdd(), 0);
    EXPECT_FALSE(c.ShowResetButton());
    // Brings the total from 50 to exactly 1e9, which is worth 5 soul gems. That is below the 25
    // that show the button before a first reset.
    c.AddCurrency(yr::Currency::Gold, 1e9 - 50);
    EXPECT_EQ(c.GetSoulGemsToAdd(), 5);
    EXPECT_EQ(c.GetSoulGemsToAdd(3.1e11), 25);
    EXPECT_FALSE(c.ShowResetButton());
    c.AddCurrency(yr::Currency::Gems, 5);

    c.ResetCurrency();
    EXPECT_EQ(c.soulGems, 5);
    EXPECT_DOUBLE_EQ(c.soulMultiplier, 1.05);
    EXPECT_EQ(c.currentGold, 50);
    EXPECT_EQ(c.totalGold, 50);
    EXPECT_EQ(c.totalGoldEver, 1e9);
    EXPECT_EQ(c.currentGems, 15);
    EXPECT_EQ(c.timesReset, 1);
    EXPECT_TRUE(c.ShowResetButton());
    EXPECT_EQ(game.LabelText("GoldCounter"), "50");
    EXPECT_EQ(RecordInFile(), "50;15;50;1000000000;5;1");  // a reset saves at once

    // The run restarted at 50, so its total is now 1e12 and worth 33 soul gems: 5 + 33 = 38, a
    // multiplier of 1.38. The total ever grows by the amount added, 1e9 + 1e12 - 50 =
    // 1000999999950.
    c.AddCurrency(yr::Currency::Gold, 1e12 - 50);
    c.ResetCurrency();
    EXPECT_EQ(c.soulGems, 38);
    EXPECT_DOUBLE_EQ(c.soulMultiplier, 1.38);
    EXPECT_EQ(c.timesReset, 2);
    EXPECT_EQ(RecordInFile(), "50;15;50;1000999999950;38;2");
}

TEST_F(CurrencyControllerTest, RecordsLoadAsTheirFieldsAllow) {
    struct Case {
        const char* record;
        double gold, gems, total, ever, soul, multiplier;
        int timesReset;
    } cases[] = {
        {"1;2;3;4", 1, 2, 3, 4, 0, 1.0, 9},      // no soul gems; resets kept
        {"1;2;3;4;50", 1, 2, 3, 4, 50, 1.5, 9},  // five fields keep timesReset
        {"1;2;3;4;50;3", 1, 2, 3, 4, 50, 1.5, 3},
        {"x;2;;4;0;1", 0, 2, 0, 4, 0, 1.0, 1},  // unparsable fields read 0
        {"1.5E+20;0.1;3;4;0;0", 1.5e20, 0.1, 3, 4, 0, 1.0, 0},
    };
    auto& c = Currency();
    for (const auto& k : cases) {
        // Values no record here contains, set again for each row: a 9 left in timesReset shows
        // that it was kept, and a 7 left in the multiplier would show that it was not recomputed.
        c.timesReset = 9;
        c.soulMultiplier = 7;
        c.LoadFromData(k.record);
        EXPECT_EQ(c.currentGold, k.gold) << k.record;
        EXPECT_EQ(c.currentGems, k.gems) << k.record;
        EXPECT_EQ(c.totalGold, k.total) << k.record;
        EXPECT_EQ(c.totalGoldEver, k.ever) << k.record;
        EXPECT_EQ(c.soulGems, k.soul) << k.record;
        EXPECT_DOUBLE_EQ(c.soulMultiplier, k.multiplier) << k.record;
        EXPECT_EQ(c.timesReset, k.timesReset) << k.record;
    }
    // The record is written with at most 15 significant digits, so 0.30000000000000004 is saved as
    // 0.3.
    c.LoadFromData("1234.5;0.30000000000000004;3;4;2;1");
    EXPECT_EQ(c.GetSaveData(), "1234.5;0.3;3;4;2;1");
    EXPECT_EQ(game.LabelText("GoldCounter"), "1.23k");
}

TEST_F(CurrencyControllerTest, TheStoredRecordIsLoadedOnTheNextStart) {
    Currency().AddCurrency(yr::Currency::Gems, 25);
    // Nothing is saved by hand: the restart itself has to carry the 10 + 25 gems over.
    game.Restart();
    EXPECT_EQ(Currency().currentGems, 35);
    EXPECT_EQ(game.LabelText("GemCounter"), "35");
}

TEST_F(CurrencyControllerTest, ChangesReachTheFileWithTheAutosaveWithoutAPause) {
    auto& c = Currency();
    game.Step(1);
    c.AddCurrency(yr::Currency::Gold, 1234);
    game.Step(1);
    // rfind from position 0 tests for a prefix. After one frame the store's memory has the new
    // record, though the file may not have it yet.
    EXPECT_EQ(SaveManager::GetString("CurrencyData").rfind("1284;10;1284;1284;0;0", 0), 0u);
    game.Advance(SaveManager::kAutosaveSeconds + 0.1);
    auto saved = RecordInFile();
    ASSERT_TRUE(saved.has_value()) << "the autosave left the currencies out";
    // At least 50 + 1234, since the game may earn more while the autosave interval passes.
    EXPECT_GE(CurrencyRecord::Parse(*saved, 0).currentGold, 1284);
}

TEST_F(CurrencyControllerTest, AnalyticsParametersIncludeTheCurrencies) {
    auto& c = Currency();
    c.LoadFromData("100;20;300;400;5;2");
    AnalyticsParameters merge;
    // An unlock event gets only the two balances; a reset event also gets soul gems and the reset
    // count. Parameters already there are kept, and the count must be an integer and not a double,
    // as the comparison covers the kind too.
    c.OnTrackedEvent(AnalyticsEvent::NewItemUnlock, merge);
    EXPECT_EQ(merge, (AnalyticsParameters{{"CurGold", 100.0}, {"CurGems", 20.0}}));
    AnalyticsParameters reset{{"Other", std::string("kept")}};
    c.OnTrackedEvent(AnalyticsEvent::Reset, reset);
    EXPECT_EQ(reset, (AnalyticsParameters{{"Other", std::string("kept")},
                                          {"CurGold", 100.0},
                                          {"CurGems", 20.0},
                                          {"SoulGems", 5.0},
                                          {"TimesReset", std::int32_t{2}}}));
}

// A run nobody watches (headless fast-forward) brings the counter and the "gold" statistic up
// to date within a game second of a payment, and at once before the record is saved.
TEST_F(CurrencyControllerTest, UnwatchedPaymentsCatchUpWithinASecondAndBeforeASave) {
    CurrencyController::unwatched = true;
    auto& c = Currency();
    c.AddCurrency(yr::Currency::Gold, 100);
    // The balance is exact at once even when unwatched; just the counter and the statistic may lag
    // behind.
    EXPECT_EQ(c.currentGold, 150);
    game.Step(61);
    EXPECT_EQ(game.LabelText("GoldCounter"), "150");
    EXPECT_EQ(Stats().GetStat("gold"), 150);
    c.AddCurrency(yr::Currency::Gold, 50);
    // No frame runs between the payment and the checks, so the save alone must have brought the
    // counter and the statistic to 200.
    c.SaveCurrentCurrency();
    CurrencyController::unwatched = false;
    EXPECT_EQ(Stats().GetStat("gold"), 200);
    EXPECT_EQ(game.LabelText("GoldCounter"), "200");
    EXPECT_EQ(RecordInFile()->rfind("200;", 0), 0u);
}

// A run faster than real time autosaves only when real seconds have passed too; the pause
// still writes everything.
TEST_F(CurrencyControllerTest, AFastForwardRunAutosavesByRealSeconds) {
    // An hour of real time cannot pass within the test, while six autosave intervals of game time
    // do.
    SaveManager::autosaveWallSeconds = 3600.0;
    Currency().AddCurrency(yr::Currency::Gold, 1234);
    game.Advance(6 * SaveManager::kAutosaveSeconds);
    EXPECT_FALSE(RecordInFile().has_value());
    game.Pause();
    SaveManager::autosaveWallSeconds = 0.0;
    ASSERT_TRUE(RecordInFile().has_value());
    EXPECT_GE(CurrencyRecord::Parse(*RecordInFile(), 0).currentGold, 1284);
}

}  // namespace
}  // namespace yr::test
