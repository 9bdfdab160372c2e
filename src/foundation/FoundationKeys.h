#pragma once

// The store keys of the currencies and statistics. A key ending in "*" claims every key
// that starts with it ("stat" followed by a statistic's id).
namespace yr::foundation_keys {

inline constexpr const char* kCurrencyRecord = "CurrencyData";
inline constexpr const char* kStatistics = "stat*";

}  // namespace yr::foundation_keys
