/*
 * Names the store entries for two of BonusManager's end times.
 */
#pragma once

namespace yr::bonus_keys {

inline constexpr const char* kFillCooldown = "fillCooldown";
inline constexpr const char* kDoubleTime = "doubleTime";

}  // namespace yr::bonus_keys
