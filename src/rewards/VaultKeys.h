/*
 * Names the vault's four saved values; changing a string loses touch with existing saves.
 */
#pragma once

namespace yr::vault_keys {

inline constexpr const char* kGemsInVault = "gemsInVault";
inline constexpr const char* kGemsToday = "gemsToday";
inline constexpr const char* kToday = "today";
inline constexpr const char* kTenClaimTime = "tenClaimTime";

}  // namespace yr::vault_keys
