#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace yr {

// Whole-number arithmetic that stops at the limits of a 32-bit integer instead of overflowing:
// a stored count or level that a save carried to its top must not wrap round to a negative.
namespace saturating {

inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

inline constexpr std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMin, kMax));
}

inline constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    return Clamp(std::int64_t{a} + b);
}

inline constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return Clamp(std::int64_t{a} * b);
}

// A double as the nearest 32-bit integer within the limits; NaN is 0.
inline std::int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::round(value), double{kMin}, double{kMax}));
}

}  // namespace saturating
}  // namespace yr
