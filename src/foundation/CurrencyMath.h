#pragma once
#include "foundation/FoundationKeys.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace yr {

// The stored currency record "CurrencyData": six fields joined by ";", amounts in general
// format and the reset count as a decimal integer. A plain value, read and written here so that
// the currency controller only has to apply it.
struct CurrencyRecord {
    double currentGold = 50;
    double currentGems = 10;
    double totalGold = 50;
    double totalGoldEver = 50;
    double soulGems = 0;
    std::int32_t timesReset = 0;

    // Reads a record. A field that does not parse, or is missing, reads 0, and every amount is
    // made sound (SoundAmount). With fewer than five fields there are no soul gems; with fewer
    // than six, timesReset is keptTimesReset.
    static CurrencyRecord Parse(std::string_view text, std::int32_t keptTimesReset);

    // The record text, e.g. "50;10;50;50;0;0".
    std::string ToString() const;

    bool operator==(const CurrencyRecord&) const = default;
};

// The prestige sums of the currency controller, free of any scene.
namespace CurrencyMath {

inline constexpr std::string_view kRecordKey = foundation_keys::kCurrencyRecord;
inline constexpr std::string_view kDefaultRecord = "50;10;50;50;0;0";
// Gold, and the run's gold total, that a prestige reset starts from.
inline constexpr double kStartingGold = 50;
// Soul gems a run must be worth before the reset button shows for a first reset.
inline constexpr double kResetButtonSoulGems = 25;

// An amount as a balance may hold it: never negative or NaN (0), at most the largest double.
double SoundAmount(double amount);

// Adds a signed amount to a balance kept sound: a spend beyond the balance leaves 0 and a sum
// beyond the largest double stops there. Returns what was really added.
double ApplyChange(double& balance, double amount);

// Soul gems a reset would give for a run's gold total: floor((gold / 1,000,000) ^ 0.255).
// 10^6 -> 1, 10^9 -> 5, 3.1 x 10^11 -> 25, 10^12 -> 33; under 10^6 (or not a number) -> 0.
double GetSoulGemsToAdd(double fromGold);
// The run's gold total from which a reset gives `soulGems`: the least T with
// GetSoulGemsToAdd(T) >= soulGems (0 for none).
double GoldForSoulGems(double soulGems);

// Income multiplier from soul gems: each one adds one per cent; 1 unless soulGems > 0.
double SoulMultiplier(double soulGems);

// True once the player has reset, or when a reset now would give at least 25 soul gems.
bool ShowResetButton(std::int32_t timesReset, double totalGold);

// Banks the prestige reward: soul gems += reward, the run's gold starts again from 50, and the
// reset is counted. Gems and all gold ever earned stay.
void ApplyPrestigeReset(CurrencyRecord& record);

}  // namespace CurrencyMath
}  // namespace yr
