#pragma once
#include <cstdint>
#include <string>

namespace yr {

// A calendar date and time to the second, as every stored time of the game is kept.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The span of the dates kept: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
    static constexpr int64_t kMinEpochSeconds = -62135596800;
    static constexpr int64_t kMaxEpochSeconds = 253402300799;

    // Seconds outside the span give its first or last second.
    static DateTime FromEpochSeconds(int64_t seconds);
    int64_t ToEpochSeconds() const;
    bool IsValid() const;

    // Stops at the ends of the span rather than overflowing.
    DateTime AddSeconds(int64_t seconds) const;
    // this - other, in whole seconds
    int64_t SecondsSince(const DateTime& other) const;
    // calendar days between the two dates (time of day ignored)
    int64_t DaysSince(const DateTime& other) const;
    int64_t DayNumber() const;

    std::string ToString() const;  // "2026-12-23 10:15:00"

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace yr
