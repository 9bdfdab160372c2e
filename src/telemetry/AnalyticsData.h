#pragma once
#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace yr {

// The player's counters at the start of a tracked day; the day's packet is the difference
// between this and the counters when the day is closed.
struct AnalyticsData {
    DateTime date;
    double goldEarned = 0;
    double gemsEarned = 0;
    double goldSpent = 0;
    double gemsSpent = 0;
    std::int32_t merges = 0;
    std::int32_t boosts = 0;
    std::int32_t adsWatched = 0;
    std::int32_t consecutiveDays = 0;
    std::int32_t upgrades = 0;

    // The stored order differs from the field order: date, the four amounts, merges,
    // upgrades, boosts, consecutiveDays, adsWatched.
    std::string ToText() const;
    // A date that is empty or not six fields reads as `today`.
    static AnalyticsData FromText(const std::string& text, const DateTime& today);
};

}  // namespace yr
