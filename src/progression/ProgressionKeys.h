#pragma once

// The store keys of the gold upgrades: per smithy the id, "Upgrade" and the upgrade's number.
namespace yr::progression_keys {

inline constexpr const char* kUpgrade = "Upgrade";
inline constexpr const char* kUpgradeSuffixes[] = {"Upgrade0", "Upgrade1", "Upgrade2", "Upgrade3",
                                                   "Upgrade4"};
// The first smithy's forge, speed and gem levels as an older version stored them.
inline constexpr const char* kOlderForge = "upgrade0";
inline constexpr const char* kOlderSpeed = "upgrade1";
inline constexpr const char* kOlderGem = "upgrade2";
inline constexpr const char* kOlderKeys[] = {kOlderForge, kOlderSpeed, kOlderGem};

}  // namespace yr::progression_keys
