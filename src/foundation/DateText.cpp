/*
 * Hands both directions of date-time storage to StoredTime; empty text returns the fallback
 * silently, while text that fails to parse logs first.
 */
#include "foundation/DateText.h"

#include "foundation/StoredTime.h"
#include "platform/Log.h"

namespace yr {

std::string SaveDateTime(const DateTime& dateTime) {
    return StoredTime::Text(dateTime);
}

DateTime GetDateTime(const std::string& text, const DateTime& fallback) {
    if (text.empty()) return fallback;
    if (const std::optional<DateTime> read = StoredTime::Parse(text)) return *read;
    Log::Info("Failed to load time!");
    return fallback;
}

}  // namespace yr
