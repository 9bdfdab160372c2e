#pragma once

// The store keys of the currencies, the statistics and the trusted-time mark. A key ending in "*" claims every key
// that starts with it ("stat" followed by a statistic's id).
namespace yr::foundation_keys {

inline constexpr const char* kCurrencyRecord = "CurrencyData";
inline constexpr const char* kStatistics = "stat*";
// The trusted time of the last save (TrustedTimeMark).
inline constexpr const char* kTrustedMark = "trustedMark";

}  // namespace yr::foundation_keys
