/*
 * Checks how named statistics are counted, kept in the save store as text under "stat" plus their
 * id, and read back when the game starts again. Most tests run the whole game scene and write
 * through the tracker or straight into the store, then look at the other side. The rest cover the
 * number texts and the values added to analytics events.
 */
#include "foundation/StatTracker.h"

#include <gtest/gtest.h>

#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"

namespace yr::test {
namespace {

// Looks the instance up at every call instead of keeping a reference, so a call after Restart()
// reaches the tracker that is current then.
StatTracker& Stats() {
    return *StatTracker::Instance();
}

TEST(StatTrackerTest, KeepsTheConfiguredIdsAcrossARestart) {
    GameHarness game;
    for (const auto& id : StatTracker::DefaultIds()) EXPECT_TRUE(Stats().IsKept(id)) << id;
    Stats().IncrementStat("merges", 1);
    Stats().IncrementStat("merges", 2);
    Stats().SetStat("gold", 0.1 + 0.2);
    EXPECT_EQ(SaveManager::GetString("statmerges"), "3");
    EXPECT_EQ(SaveManager::GetString("statgold"), "0.30000000000000004");
    game.Restart();
    EXPECT_EQ(Stats().GetStat("merges"), 3);
    EXPECT_EQ(Stats().GetStat("gold"), 0.1 + 0.2);  // the identical double
}

TEST(StatTrackerTest, IdsNotListedAreIgnored) {
    GameHarness game;
    Node* node = game.GetScene().CreateNode("OtherStats");
    // This tracker is given a list holding only "boosts". Changes to "merges" are dropped without
    // an error, read back as 0 and leave no key in the store.
    auto* stats = node->AddComponent<StatTracker>(SaveManager::Instance()->GetStore(),
                                                  std::vector<std::string>{"boosts"});
    stats->IncrementStat("merges", 1);
    stats->SetStat("merges", 5);
    EXPECT_EQ(stats->GetStat("merges"), 0);
    EXPECT_FALSE(SaveManager::HasKey("statmerges"));
    stats->IncrementStat("boosts", 2);
    EXPECT_EQ(stats->GetStat("boosts"), 2);
}

TEST(StatTrackerTest, AStoredValueThatDoesNotParseStartsAtZero) {
    GameHarness game;
    SaveManager::SetString("statmerges", "lots");
    // Surrounding spaces and the thousands comma are accepted, so this text reads as 1234.5.
    SaveManager::SetString("statupgrades", " 1,234.5 ");
    SaveManager::SetDouble("statboosts", 4.0);  // another kind under the key
    // Must be declared because the harness fails a test on any other error line. The unparsable
    // "lots" has no such declaration, so it has to become 0 without an error being logged.
    game.ExpectErrorLine("Invalid cast: store key \"statboosts\"");
    game.Restart();
    EXPECT_EQ(Stats().GetStat("merges"), 0);
    EXPECT_EQ(Stats().GetStat("upgrades"), 1234.5);
    EXPECT_EQ(Stats().GetStat("boosts"), 0);
    EXPECT_EQ(Stats().GetStat("prestige"), 0);
}

TEST(StatTrackerTest, NumberTexts) {
    EXPECT_EQ(StatTracker::DoubleToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(StatTracker::DoubleToString(1e20), "1E+20");
    EXPECT_EQ(StatTracker::DoubleToString(12), "12");
    EXPECT_EQ(StatTracker::ParseDouble("1E+20"), 1e20);
    EXPECT_EQ(StatTracker::ParseDouble("abc"), 0);
    EXPECT_EQ(StatTracker::ParseDouble(""), 0);
}

TEST(StatTrackerTest, AnalyticsParametersByEvent) {
    GameHarness game;
    // Each statistic gets a different number, so an event that reports the wrong one is caught.
    Stats().SetStat("gemsSpent", 11);
    Stats().SetStat("merges", 22);
    Stats().SetStat("luckyBox", 33);
    Stats().SetStat("adsWatched", 44);
    struct Case {
        AnalyticsEvent event;
        AnalyticsParameters added;
    } cases[] = {
        {AnalyticsEvent::Purchase, {{"GemsSpent", 11.0}}},
        {AnalyticsEvent::NewItemUnlock, {{"Merges", 22.0}}},
        {AnalyticsEvent::Reset, {{"Merges", 22.0}}},
        {AnalyticsEvent::OpenVault, {}},
        {AnalyticsEvent::LuckyBox, {{"TotalBoxes", 33.0}}},
        {AnalyticsEvent::WatchAd, {{"TotalAds", 44.0}}},
        {static_cast<AnalyticsEvent>(99), {}},
    };
    for (const auto& c : cases) {
        // Starts empty for each event, so the comparison covers exactly what that event added.
        // OpenVault and the out-of-range 99 must add nothing.
        AnalyticsParameters parameters;
        Stats().OnTrackedEvent(c.event, parameters);
        EXPECT_EQ(parameters, c.added) << static_cast<int>(c.event);
    }
}

}  // namespace
}  // namespace yr::test
