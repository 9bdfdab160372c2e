/*
 * Checks the short account of a save (gold, open smithies, hearts) that is drawn from its tagged
 * entries without starting a game.
 */
#include "board/SaveSummary.h"

#include <gtest/gtest.h>

namespace yr {
namespace {

TEST(SaveSummaryTest, CountsGoldOpenSmithiesAndHearts) {
    // Gold is the first field of the record and hearts the fifth. Of the flags only armourSmith
    // counts: magicSmith is 0 and bowSmith holds a text, so with the first smithy the sum is 2.
    const TaggedEntries entries{{"CurrencyData", std::string("1234.5;10;5000;9000;27;2")},
                                {"armourSmithUnlocked", std::int32_t{1}},
                                {"magicSmithUnlocked", std::int32_t{0}},
                                {"bowSmithUnlocked", std::string("1")}};
    const SaveSummary known =
        SaveSummary::Of(entries, {"weaponSmith", "armourSmith", "magicSmith", "bowSmith"});
    EXPECT_EQ(known.gold, 1234.5);
    EXPECT_EQ(known.hearts, 27.0);
    EXPECT_EQ(known.smithies, 2) << "the first is always open; a text is no flag";
    EXPECT_EQ(SaveSummary::Of(entries, {}).smithies, 2) << "without the content's ids";
    const SaveSummary fresh = SaveSummary::Of(TaggedEntries{{"x", std::int32_t{1}}}, {});
    EXPECT_EQ(fresh.gold, 50.0) << "a save without a record holds the starting gold";
    EXPECT_EQ(fresh.smithies, 1);
    EXPECT_EQ(fresh.hearts, 0.0);
}

}  // namespace
}  // namespace yr
