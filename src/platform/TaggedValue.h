#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace yr {

// One stored value: a 32-bit integer, a 32-bit float, a 64-bit double or UTF-8 text.
// The variant's index is the TaggedKind.
using TaggedValue = std::variant<std::int32_t, float, double, std::string>;

enum class TaggedKind : std::uint8_t { Int = 0, Float = 1, Double = 2, Text = 3 };

// Kind keys as they appear in the file (little-endian on disk).
inline constexpr std::uint32_t kIntKindKey = 0xE2A80856u;
inline constexpr std::uint32_t kFloatKindKey = 0x6E3ED76Bu;
inline constexpr std::uint32_t kDoubleKindKey = 0x0080CA22u;
inline constexpr std::uint32_t kTextKindKey = 0xFDE9F1EEu;

inline TaggedKind KindOf(const TaggedValue& value) {
    return static_cast<TaggedKind>(value.index());
}

// "int", "float", "double" or "text", for messages and the save tool.
inline std::string_view KindName(TaggedKind kind) {
    switch (kind) {
        case TaggedKind::Int:
            return "int";
        case TaggedKind::Float:
            return "float";
        case TaggedKind::Double:
            return "double";
        case TaggedKind::Text:
            return "text";
    }
    return "unknown";
}

inline std::string_view KindName(const TaggedValue& value) {
    return KindName(KindOf(value));
}

inline std::uint32_t KindKey(TaggedKind kind) {
    switch (kind) {
        case TaggedKind::Int:
            return kIntKindKey;
        case TaggedKind::Float:
            return kFloatKindKey;
        case TaggedKind::Double:
            return kDoubleKindKey;
        case TaggedKind::Text:
            return kTextKindKey;
    }
    return 0;
}

inline std::optional<TaggedKind> KindFromKey(std::uint32_t key) {
    switch (key) {
        case kIntKindKey:
            return TaggedKind::Int;
        case kFloatKindKey:
            return TaggedKind::Float;
        case kDoubleKindKey:
            return TaggedKind::Double;
        case kTextKindKey:
            return TaggedKind::Text;
        default:
            return std::nullopt;
    }
}

// Equality on the stored bits, so NaN equals the same NaN and 0.0 differs from -0.0.
inline bool SameBits(const TaggedValue& a, const TaggedValue& b) {
    if (a.index() != b.index()) return false;
    switch (KindOf(a)) {
        case TaggedKind::Int:
            return std::get<std::int32_t>(a) == std::get<std::int32_t>(b);
        case TaggedKind::Float: {
            const float x = std::get<float>(a), y = std::get<float>(b);
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case TaggedKind::Double: {
            const double x = std::get<double>(a), y = std::get<double>(b);
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case TaggedKind::Text:
            return std::get<std::string>(a) == std::get<std::string>(b);
    }
    return false;
}

}  // namespace yr
