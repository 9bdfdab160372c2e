/*
 * Converts the semicolon-joined currency record to and from text and does the prestige arithmetic
 * on it. Parse splits the text and passes each amount through SoundAmount, so NaN, negative and
 * infinite input ends as a finite amount of at least 0. ApplyChange uses the same clamp for
 * balances. The soul gem formula feeds the reset button, its inverse and the reset itself, so they
 * agree on what a run is worth.
 */
#include "foundation/CurrencyMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/NumberFormat.h"

namespace yr {

namespace {

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        // On the last field end is npos, and npos - start is still at least the remaining length,
        // so substr takes the rest. Empty text gives one empty field, not none.
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

double AmountAt(const std::vector<std::string_view>& fields, std::size_t index) {
    return CurrencyMath::SoundAmount(
        index < fields.size() ? NumberFormat::ParseDouble(fields[index]) : 0.0);
}

}  // namespace

CurrencyRecord CurrencyRecord::Parse(std::string_view text, std::int32_t keptTimesReset) {
    const std::vector<std::string_view> fields = SplitFields(text);
    CurrencyRecord record;
    record.currentGold = AmountAt(fields, 0);
    record.currentGems = AmountAt(fields, 1);
    record.totalGold = AmountAt(fields, 2);
    record.totalGoldEver = AmountAt(fields, 3);
    record.soulGems = AmountAt(fields, 4);
    record.timesReset = keptTimesReset;
    // TryParseInt32 leaves its target alone on failure, so without the 0 below an unreadable count
    // would keep keptTimesReset, which is meant for a missing field.
    if (fields.size() > 5 && !NumberFormat::TryParseInt32(fields[5], record.timesReset)) {
        record.timesReset = 0;
    }
    return record;
}

std::string CurrencyRecord::ToString() const {
    using NumberFormat::General;
    return General(currentGold) + ";" + General(currentGems) + ";" + General(totalGold) + ";" +
           General(totalGoldEver) + ";" + General(soulGems) + ";" + std::to_string(timesReset);
}

namespace CurrencyMath {

double SoundAmount(double amount) {
    if (std::isnan(amount)) return 0.0;
    return std::clamp(amount, 0.0, std::numeric_limits<double>::max());
}

double ApplyChange(double& balance, double amount) {
    if (std::isnan(amount)) return 0.0;
    const double before = balance;
    // A spend of 80 from 50 is cut to 0 here, and the return value is then -50.
    const double next = SoundAmount(before + amount);
    balance = next;
    // Exactly the amount when nothing was cut, so totals add up as they always did.
    return next == before + amount ? amount : next - before;
}

double GetSoulGemsToAdd(double fromGold) {
    // Guarded so that a negative or broken total cannot turn the soul gems into NaN.
    if (!(fromGold > 0)) return 0;
    return std::floor(std::pow(fromGold / 1000000.0, 0.255));
}

double GoldForSoulGems(double soulGems) {
    if (!(soulGems > 0)) return 0;
    // The power's rounding may leave the sum a hair short: step up until it gives them.
    double gold = 1000000.0 * std::pow(soulGems, 1.0 / 0.255);
    while (GetSoulGemsToAdd(gold) < soulGems) gold = std::nextafter(gold, HUGE_VAL) * (1 + 1e-12);
    return gold;
}

double SoulMultiplier(double soulGems) {
    return soulGems > 0 ? soulGems / 100.0 + 1.0 : 1.0;
}

bool ShowResetButton(std::int32_t timesReset, double totalGold) {
    return timesReset > 0 || GetSoulGemsToAdd(totalGold) >= kResetButtonSoulGems;
}

void ApplyPrestigeReset(CurrencyRecord& record) {
    // Has to run before totalGold is overwritten: a run of 10^9 banks 5, while the starting 50
    // would bank 0.
    record.soulGems += GetSoulGemsToAdd(record.totalGold);
    record.currentGold = kStartingGold;
    record.totalGold = kStartingGold;
    // Stays at the largest int32 once there, since signed overflow is undefined.
    if (record.timesReset < std::numeric_limits<std::int32_t>::max()) ++record.timesReset;
}

}  // namespace CurrencyMath
}  // namespace yr
