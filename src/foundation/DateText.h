#pragma once
#include <string>

#include "platform/DateTime.h"

namespace yr {

// The stored text of a date-time, which every stored time of the game uses (StoredTime):
// "year:month:day:hour:minute:second" in plain decimal numbers (2024:3:7:9:5:0).
std::string SaveDateTime(const DateTime& dateTime);
// The date-time a stored text names; an unreadable text or an impossible date gives the
// fallback (and the line "Failed to load time!").
DateTime GetDateTime(const std::string& text, const DateTime& fallback);

}  // namespace yr
