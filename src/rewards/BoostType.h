#pragma once
#include <cstdint>

namespace yr {

// What a boost changes: spawn level, spawn speed, income, or merge level.
enum class BoostType : std::int32_t { Level = 0, Speed = 1, Income = 2, Merge = 3 };
inline constexpr int kBoostTypeCount = 4;

}  // namespace yr
