/*
 * Checks the currency rules as plain functions on values and records, with no game running: the
 * soul gem reward, the multiplier, the reset button, the prestige reset and the record text. A
 * reset turns the gold of a run into soul gems, and these raise the multiplier.
 */
#include "foundation/CurrencyMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace yr {
namespace {

using namespace CurrencyMath;

// The first soul gem comes at exactly one million gold. Negative and NaN amounts earn nothing.
TEST(CurrencyMathTest, SoulGemsToAdd) {
    const std::vector<std::pair<double, double>> cases = {{0, 0},     {50, 0},   {999999, 0},
                                                          {1e6, 1},   {1e9, 5},  {3.1e11, 25},
                                                          {1e12, 33}, {-1e9, 0}, {std::nan(""), 0}};
    for (auto [gold, expected] : cases) EXPECT_EQ(GetSoulGemsToAdd(gold), expected) << gold;
}

// Each soul gem adds 0.01 to a base of 1, so 300 give 4. Negative and NaN counts fall back to 1.
TEST(CurrencyMathTest, SoulMultiplier) {
    const std::vector<std::pair<double, double>> cases = {{0, 1},   {1, 1.01}, {25, 1.25},
                                                          {300, 4}, {-5, 1},   {std::nan(""), 1}};
    for (auto [soulGems, expected] : cases) {
        EXPECT_DOUBLE_EQ(SoulMultiplier(soulGems), expected) << soulGems;
    }
}

TEST(CurrencyMathTest, ResetButtonShowsAfterAResetOrFromTwentyFiveSoulGems) {
    EXPECT_FALSE(ShowResetButton(0, 3e11));  // 24 soul gems
    EXPECT_TRUE(ShowResetButton(0, 3.1e11));
    EXPECT_TRUE(ShowResetButton(1, 50));
}

TEST(CurrencyMathTest, PrestigeResetsBankTheRewardAndRestartTheRun) {
    CurrencyRecord record{1234, 77, 1e9, 5e9, 0, 0};
    ApplyPrestigeReset(record);
    EXPECT_EQ(record, (CurrencyRecord{50, 77, 50, 5e9, 5, 1}));
    EXPECT_DOUBLE_EQ(SoulMultiplier(record.soulGems), 1.05);

    // The second reward adds to the first, 5 + 25 = 30. The total ever stays at 5e9, because a
    // reset does not add the run to it.
    record.totalGold = 3.1e11;
    record.currentGold = 9;
    ApplyPrestigeReset(record);
    EXPECT_EQ(record, (CurrencyRecord{50, 77, 50, 5e9, 30, 2}));
    EXPECT_DOUBLE_EQ(SoulMultiplier(record.soulGems), 1.3);

    // The count stops at its maximum, where one more would overflow a signed integer.
    record.timesReset = std::numeric_limits<std::int32_t>::max();
    ApplyPrestigeReset(record);
    EXPECT_EQ(record.timesReset, std::numeric_limits<std::int32_t>::max());
}

TEST(CurrencyMathTest, RecordText) {
    EXPECT_EQ(CurrencyRecord{}.ToString(), kDefaultRecord);
    EXPECT_EQ(CurrencyRecord::Parse(kDefaultRecord, 9), CurrencyRecord{});
    EXPECT_EQ(kRecordKey, "CurrencyData");

    // Numbers of up to 15 digits stay plain; 1e15 has 16 and switches to exponent form.
    const CurrencyRecord rich{1.5e20, 0.25, 123456789012345.0, 1e15, 33, 4};
    EXPECT_EQ(rich.ToString(), "1.5E+20;0.25;123456789012345;1E+15;33;4");
    EXPECT_EQ(CurrencyRecord::Parse(rich.ToString(), 0), rich);
}

TEST(CurrencyMathTest, ParseShortAndBrokenRecords) {
    struct Case {
        const char* text;
        CurrencyRecord expected;
    };
    // The second argument of Parse stands in only for a missing sixth field; one that is present
    // but unparsable reads 0.
    constexpr std::int32_t kKept = 7;
    const std::vector<Case> cases = {
        {"1;2;3;4", {1, 2, 3, 4, 0, kKept}},      // no soul gems, reset count kept
        {"1;2;3;4;30", {1, 2, 3, 4, 30, kKept}},  // soul gems read, reset count kept
        {"1;2;3;4;30;5", {1, 2, 3, 4, 30, 5}},
        {"1;2;3;4;30;5;extra", {1, 2, 3, 4, 30, 5}},
        {"x;2;;4;oops;y", {0, 2, 0, 4, 0, 0}},  // unparsable fields read 0
        {"1;2;3;4;5;1.5", {1, 2, 3, 4, 5, 0}},  // the reset count is an integer
        {"5;6", {5, 6, 0, 0, 0, kKept}},        // missing fields read 0
        {"", {0, 0, 0, 0, 0, kKept}}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyRecord::Parse(c.text, kKept), c.expected) << c.text;
    }
    EXPECT_EQ(SoulMultiplier(CurrencyRecord::Parse("1;2;3;4", kKept).soulGems), 1);
}

}  // namespace
}  // namespace yr
