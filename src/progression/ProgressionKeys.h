#pragma once

// The store keys of the gold upgrades: per smithy the id, "Upgrade" and the upgrade's number.
namespace yr::progression_keys {

inline constexpr const char* kUpgradeSuffixes[] = {"Upgrade0", "Upgrade1", "Upgrade2", "Upgrade3",
                                                   "Upgrade4"};
// The first smithy's levels as an older version stored them.
inline constexpr const char* kOlderKeys[] = {"upgrade0", "upgrade1", "upgrade2"};

}  // namespace yr::progression_keys
