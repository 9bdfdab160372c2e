#pragma once

namespace yr {

// Gold per second of an item at curve position n (its level plus the smithy's income offset).
// Computed step by step in 32-bit floats, as the game always has: x = max(1, (x + 1) × 2),
// n + 1 times from 0. That gives 2^(n+2) − 2 up to n = 23, exactly 2^(n+2) from 24 on (the − 2
// is lost to single precision) and infinity from n = 126. Negative n earns 0.
double IncomeAtCurvePosition(int n);

}  // namespace yr
