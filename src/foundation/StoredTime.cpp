/*
 * Writes a date and time as six integers joined by colons and reads it back, giving nothing unless
 * every piece parses and the whole is a valid date.
 */
#include "foundation/StoredTime.h"

#include <fmt/format.h>

#include <cstdint>

#include "foundation/NumberFormat.h"

namespace yr {

std::string StoredTime::Text(const DateTime& dateTime) {
    return fmt::format("{}:{}:{}:{}:{}:{}", dateTime.year, dateTime.month, dateTime.day,
                       dateTime.hour, dateTime.minute, dateTime.second);
}

std::optional<DateTime> StoredTime::Parse(const std::string& text) {
    std::int32_t values[6] = {};
    std::string::size_type start = 0;
    for (int i = 0; i < 6; ++i) {
        const auto at = text.find(':', start);
        // The first five pieces must end at a colon and the sixth must not: "2024:3:7" is refused
        // at i = 2, a text with a seventh piece at i = 5.
        if ((at == std::string::npos) != (i == 5)) return std::nullopt;
        const std::string piece = text.substr(start, at == std::string::npos ? at : at - start);
        if (!NumberFormat::TryParseInt32(piece, values[i])) return std::nullopt;
        // After the last piece this wraps to 0, which is harmless because the loop ends there.
        start = at + 1;
    }
    const DateTime read{values[0], values[1], values[2], values[3], values[4], values[5]};
    if (!read.IsValid()) return std::nullopt;
    return read;
}

}  // namespace yr
