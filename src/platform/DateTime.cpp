/*
 * Converts between calendar fields and seconds since 1970-01-01 and does its arithmetic on the
 * seconds. Both directions go through a day number, with years counted from March so that a leap
 * day comes last. No time zone is applied.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace yr {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before. 1970-01-01 becomes year 1969, era 4, `yoe`
    // 369, `doy` 306 and `doe` 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of a leap year stays in its year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // `month` must be 1 to 12; `IsValid` checks that before it calls this.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime DateTime::FromEpochSeconds(int64_t seconds) {
    seconds = std::clamp(seconds, kMinEpochSeconds, kMaxEpochSeconds);
    // Rounds down for times before 1970: -1 gives day -1 with 86399 seconds left, 1969-12-31
    // 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int64_t DateTime::ToEpochSeconds() const {
    return DayNumber() * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    int64_t sum = 0;
    // A sum can only overflow when both parts have the same sign, so the sign of `seconds` tells
    // which bound to take.
    if (__builtin_add_overflow(ToEpochSeconds(), seconds, &sum))
        sum = seconds > 0 ? kMaxEpochSeconds : kMinEpochSeconds;
    return FromEpochSeconds(sum);
}

int64_t DateTime::SecondsSince(const DateTime& other) const {
    return ToEpochSeconds() - other.ToEpochSeconds();
}

// Counts midnights passed, not full days: 23:59 to 00:01 the next day is 1.
int64_t DateTime::DaysSince(const DateTime& other) const {
    return DayNumber() - other.DayNumber();
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

}  // namespace yr
