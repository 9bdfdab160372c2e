// Saves holding numbers at the ends of their kinds: every stored number is read within its
// sound range, the sums on it stop at their top, and gold and gems never go below 0. Under the
// undefined-behaviour sanitizer a signed overflow anywhere on the way fails the test.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

#include "app/ScriptRunner.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedTestSupport.h"
#include "progression/RuneManager.h"
#include "rewards/DailyReward.h"
#include "rewards/Vault.h"
#include "telemetry/AnalyticsTracker.h"

namespace yr {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

// One stored value to start from, what is then played on it, and what must hold at the end. The
// value has to be a 32-bit int or a string, because the loop that names the case handles just
// those two.
struct StoredCase {
    const char* key;
    TaggedValue value;
    // What the player does after the start, as script lines.
    const char* play;
    // May be null, in which case the row relies on the script succeeding and on the gold and gem
    // checks made for each row.
    std::function<void(test::GameHarness&)> check;
    // Set to false in the two rows whose numbers sit inside a packed text, runeInv and
    // CurrencyData, where no such line is expected.
    bool logsTheKey = true;  // the clamp names the key in an error line
};

// Dereferences the instance without a check, so call it only while a game is running.
MergeManager& Board() {
    return *MergeManager::Instance();
}

// The day before the fake clock's today as the analytics day-start text wants it.
std::string YesterdayStart(test::GameHarness& game, const std::string& rest) {
    // Goes back 86400 seconds and keeps just the date, so the time of day is dropped. The rest is
    // appended as it is and must bring its own leading semicolon.
    const DateTime y = game.DeviceClock().Now().AddSeconds(-86400);
    return MergeManager::SaveDateTime({y.year, y.month, y.day}) + rest;
}

// Lets the game write a genuine save, changes one entry in it and starts again from the result.
// The edit has to come after Quit and before Restart: a running game could write its own values
// over it, and a started one has already loaded. The steps at the end let the new start settle
// before the caller looks.
void StartOn(test::GameHarness& game, const std::string& key, const TaggedValue& value) {
    game.Step(2);
    game.Quit();
    const std::filesystem::path save = game.DataDir() + "/Yarrowen1/saveData.txt";
    TaggedEntries entries = TaggedCodec::DecodeStrict(test::ReadBytes(save));
    entries.Set(key, value);
    test::WriteBytes(save, TaggedCodec::Encode(entries));
    game.Restart();
    game.Step(2);
}

TEST(StoredExtremesTest, EveryStoredNumberIsReadWithinItsRangeAndItsSumsStopAtTheTop) {
    // Most scripts push a value that is already at its limit. For example, the vault starts at
    // kTop - 5 and is given 9 more, which would pass the top by 4 and wrap to a negative number if
    // it were simply added.
    const StoredCase cases[] = {
        {"globalMult", kTop,
         "call CurrencyController.AddGems 500\ncall EpicUpgradeController.Select globalMult\n"
         "call EpicUpgradeController.Purchase\nwait 10\n",
         [](test::GameHarness&) {
             EXPECT_EQ(Board().Income().GlobalMultiplier(), BoardIncome::kMaxGlobalMult);
         }},
        {"offlineMax", kTop,
         "call CurrencyController.AddGems 500\ncall EpicUpgradeController.Select offlineTime\n"
         "call EpicUpgradeController.Purchase\npause\nresume\n",
         [](test::GameHarness&) {
             EXPECT_EQ(Board().Income().OfflineHours(), BoardIncome::kMaxOfflineHours);
         }},
        {"lastClaim", kTop, "call DailyReward.OpenMenu\ncall DailyReward.ClaimToday\n",
         [](test::GameHarness& game) {
             auto* daily = game.Find<DailyReward>();
             // Valid days run from 0 to 6, so a huge stored claim has to be brought back into the
             // seven-day round.
             EXPECT_GE(daily->currentDay, 0);
             EXPECT_LT(daily->currentDay, 7);
         }},
        {"weaponSmithUpgrade0", kTop, "wait 10\ncall UpgradeController.SetupScreen\n",
         [](test::GameHarness&) { EXPECT_EQ(Board().CurrentStartIndex(), Board().GetMaxIndex()); }},
        {"weaponSmithUpgrade0", kBottom, "wait 10\n",
         [](test::GameHarness&) { EXPECT_EQ(Board().CurrentStartIndex(), 0); }},
        {"weaponSmithUpgrade1", kTop, "wait 10\ncall UpgradeController.BuySpeed\n", nullptr},
        {"weaponSmithUpgrade3", kBottom, "wait 10\ncall UpgradeController.SetupScreen\n", nullptr},
        {"weaponSmithHighestThisRound", kTop, "wait 2\n", nullptr},
        {"gemsInVault", kTop - 5, "call Vault.AddGems 40\ncall Vault.AddGemsToVault 9\n",
         [](test::GameHarness& game) {
             EXPECT_EQ(game.Find<Vault>()->gemsInVault, kTop) << "stops at the top";
         }},
        {"achmerges", kBottom, "call AchievementController.Claim merges\n",
         [](test::GameHarness&) {
             EXPECT_EQ(CurrencyController::Instance()->currentGems, 10) << "nothing earned";
         }},
        {"superCooldown", kBottom, "call BoostController.PressActivate\n", nullptr},
        {"runeInv", std::string("1~0~2147483647"),
         "call CurrencyController.AddGems 100\ncall RuneManager.CraftRune 1 0\n",
         [](test::GameHarness&) {
             // The stored count is already the largest int, so crafting one more must leave it
             // there.
             EXPECT_EQ(RuneManager::Instance()->GetCount(RuneEffect::Haste, Tier::Common), kTop);
         },
         false},
        {"statmerges", std::string("1e400"), "wait 60\n",
         [](test::GameHarness&) {
             // 1e400 is beyond the range of a double and could be read as infinity, which later
             // additions would never bring back to a finite number.
             const double merges = StatTracker::Instance()->GetStat("merges");
             EXPECT_TRUE(std::isfinite(merges)) << merges;
         }},
        {"CurrencyData", std::string("-1e300;-5;-1;nan;0;0"), "wait 10\n",
         [](test::GameHarness&) {
             // The stored text has negative amounts and a nan. Gems must come out as 0, and total
             // gold must have been counted up from 0 during the ten seconds instead of from
             // -1e300.
             EXPECT_EQ(CurrencyController::Instance()->currentGems, 0);
             EXPECT_LT(CurrencyController::Instance()->totalGoldEver, 1000) << "from 0";
         },
         false},
    };
    for (const StoredCase& c : cases) {
        std::ostringstream name;
        name << c.key << " = "
             << (std::holds_alternative<std::int32_t>(c.value)
                     ? std::to_string(std::get<std::int32_t>(c.value))
                     : std::get<std::string>(c.value));
        SCOPED_TRACE(name.str());
        test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
        // Must be registered before StartOn, because the clamp can already log its line during the
        // restart.
        if (c.logsTheKey) game.ExpectErrorLine(std::string("Store key \"") + c.key + "\" holds");
        StartOn(game, c.key, c.value);
        std::istringstream script(c.play);
        std::ostringstream out, err;
        EXPECT_EQ(RunScript(game.Session(), script, out, err), 0) << err.str();
        const auto* currency = CurrencyController::Instance();
        // Both halves are needed: NaN fails the comparison with 0, but positive infinity passes it
        // and is caught by isfinite alone.
        EXPECT_TRUE(currency->currentGold >= 0 && std::isfinite(currency->currentGold))
            << currency->currentGold;
        EXPECT_TRUE(currency->currentGems >= 0 && std::isfinite(currency->currentGems))
            << currency->currentGems;
        if (c.check) c.check(game);
    }
}

// The day's packet is built from a stored day start whose counts a save can push anywhere.
TEST(StoredExtremesTest, AnAnalyticsDayStartAtTheTopClosesItsDay) {
    test::GameHarness game(YARROWEN_SOURCE_CONTENT_DIR);
    // The stored day is yesterday, so the start finds a finished day and counts one more in a row.
    // That would be 2147483647 + 1, which does not fit, so the count has to stay at the top.
    StartOn(game, "dayStart", YesterdayStart(game, ";0;0;0;0;1e300;1e300;-1e300;2147483647;0"));
    EXPECT_EQ(game.Find<AnalyticsTracker>()->consecutiveDays, kTop) << "stops at the top";
    EXPECT_EQ(game.Run("call AnalyticsTracker.ForceSend"), "");
}

}  // namespace
}  // namespace yr
