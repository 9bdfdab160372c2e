#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace yr {

// The text every stored time is kept as: year, month, day, hour, minute and second as plain
// integers joined by ":" ("2024:3:7:9:5:0").
struct StoredTime {
    static std::string Text(const DateTime& dateTime);
    // Nothing for a text of another shape or an impossible date (month 13, minute 75).
    static std::optional<DateTime> Parse(const std::string& text);
};

}  // namespace yr
