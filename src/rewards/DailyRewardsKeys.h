#pragma once

namespace yr {

// The store keys of the spin wheel, the daily reward and the achievements.
inline constexpr const char* kDailySpinsKey = "DailySpins";
inline constexpr const char* kLastSpinKey = "LastSpin";
// The sector of a spin that has begun and not been claimed yet (-1: none).
inline constexpr const char* kSpinPrizeKey = "SpinPrize";
inline constexpr const char* kLastClaimKey = "lastClaim";
inline constexpr const char* kClaimTimeKey = "claimTime";
// Followed by an achievement's id: the tiers claimed.
inline constexpr const char* kAchievementKeyPrefix = "ach";

}  // namespace yr
