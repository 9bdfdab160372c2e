#include "foundation/DateText.h"

#include <fmt/format.h>

#include "foundation/NumberFormat.h"
#include "foundation/PackedText.h"
#include "platform/Log.h"

namespace yr {

std::string SaveDateTime(const DateTime& dateTime) {
    return fmt::format("{}:{}:{}:{}:{}:{}", dateTime.year, dateTime.month, dateTime.day,
                       dateTime.hour, dateTime.minute, dateTime.second);
}

DateTime GetDateTime(const std::string& text, const DateTime& fallback) {
    if (text.empty()) return fallback;
    const auto pieces = packed::Split(text, ':');
    std::int32_t values[6] = {};
    bool readable = pieces.size() == 6;
    for (size_t i = 0; readable && i < 6; ++i)
        readable = NumberFormat::TryParseInt32(pieces[i], values[i]);
    const DateTime read{values[0], values[1], values[2], values[3], values[4], values[5]};
    // An impossible date (month 13, minute 75) is as unreadable as a text of the wrong shape.
    if (!readable || !read.IsValid()) {
        Log::Info("Failed to load time!");
        return fallback;
    }
    return read;
}

}  // namespace yr
