/*
 * Pins the income at chosen curve positions, from zero at -1 to infinity past the last finite one.
 */
#include "board/IncomeCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace yr {
namespace {

TEST(IncomeCurveTest, SinglePrecisionStepsGiveTheCurve) {
    // The exact value is 2^(n+2) - 2, so n = 3 gives 30. At n = 24 a float's 24 bits cannot hold
    // 67108862, which rounds to 67108864.
    struct Case {
        int n;
        double income;
    } cases[] = {
        {-1, 0.0},         {0, 2.0},
        {1, 6.0},          {2, 14.0},
        {3, 30.0},         {10, 4094.0},
        {23, 33554430.0},  {24, 67108864.0},
        {25, 134217728.0}, {125, std::ldexp(1.0, 127)},
    };
    for (const auto& c : cases) EXPECT_EQ(IncomeAtCurvePosition(c.n), c.income) << "n = " << c.n;
}

TEST(IncomeCurveTest, InfiniteFromPosition126) {
    // Position 126 would need 2^128, just beyond the largest float.
    EXPECT_TRUE(std::isinf(IncomeAtCurvePosition(126)));
    EXPECT_TRUE(std::isinf(IncomeAtCurvePosition(1000)));
    EXPECT_FALSE(std::isinf(IncomeAtCurvePosition(125)));
}

}  // namespace
}  // namespace yr
