/*
 * Puts typed reads and writes in front of one SaveManager, which holds the values; the state kept
 * here is that reference and the optional claim list. A setter first reports an unclaimed key,
 * then records the change with the manager, and Save asks the manager to write what is pending.
 * The Int, Float and String calls, except the alias read, also give the manager the key's kind
 * before they touch its value. The bounded and amount reads are built on the plain ones and
 * correct only what they return.
 */
#include "foundation/Store.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberFormat.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"

namespace yr {
namespace {

// Corrects only the returned number: the stored value stays as it is, so the error line comes
// again at the next read. With a range of 0 to 10, a stored 12 gives 10 and a line, while 10
// itself passes silently. std::clamp requires range.min not to exceed range.max.
std::int32_t KeptWithin(const std::string& key, std::int32_t value, Store::IntRange range) {
    const std::int32_t kept = std::clamp(value, range.min, range.max);
    if (kept != value)
        Log::Error("Store key \"" + key + "\" holds " + std::to_string(value) + ", outside " +
                   std::to_string(range.min) + " to " + std::to_string(range.max) + "; " +
                   std::to_string(kept) + " is used");
    return kept;
}

}  // namespace

// Only reports: the setter that called it goes on to store the value. Without a claim list the
// check is skipped.
void Store::CheckClaimed(const std::string& key) {
    if (claims_ && !claims_->Covers(key))
        Log::Error("Store key \"" + key + "\" is written, but no subsystem claims it");
}

void Store::SetInt(const std::string& key, std::int32_t value) {
    CheckClaimed(key);
    manager_.OverridePref(key, PrefType::Int);
    manager_.AddChange(key, value);
}

void Store::SetFloat(const std::string& key, float value) {
    CheckClaimed(key);
    manager_.OverridePref(key, PrefType::Float);
    manager_.AddChange(key, value);
}

// Doubles, here and in GetDouble, go to the manager without the OverridePref step that the other
// kinds take.
void Store::SetDouble(const std::string& key, double value) {
    CheckClaimed(key);
    manager_.AddChange(key, value);
}

void Store::SetString(const std::string& key, const std::string& value) {
    CheckClaimed(key);
    manager_.OverridePref(key, PrefType::String);
    manager_.AddChange(key, value);
}

std::int32_t Store::GetInt(const std::string& key, std::int32_t defaultValue) {
    manager_.OverridePref(key, PrefType::Int);
    return manager_.GetObj<std::int32_t>(key, defaultValue);
}

// Neither the key nor its alias goes through OverridePref here, unlike the read without an alias.
std::int32_t Store::GetInt(const std::string& key, const std::string& alias,
                           std::int32_t defaultValue) {
    return manager_.GetObj<std::int32_t>(key, alias, defaultValue);
}

float Store::GetFloat(const std::string& key, float defaultValue) {
    manager_.OverridePref(key, PrefType::Float);
    return manager_.GetObj<float>(key, defaultValue);
}

double Store::GetDouble(const std::string& key, double defaultValue) {
    return manager_.GetObj<double>(key, defaultValue);
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) {
    manager_.OverridePref(key, PrefType::String);
    return manager_.GetObj<std::string>(key, defaultValue);
}

double Store::GetAmount(const std::string& key) {
    const double value = GetDouble(key, 0.0);
    // The finite test turns away NaN and both infinities, the comparison turns away negatives:
    // -1.5 is logged and read as 0. An absent key gives the default 0.0, which passes without an
    // error line.
    if (std::isfinite(value) && value >= 0.0) return value;
    Log::Error("Store key \"" + key + "\" holds " + NumberFormat::RoundTrip(value) +
               ", not an amount; 0 is used");
    return 0.0;
}

bool Store::HasKey(const std::string& key) {
    return manager_.KeyExists(key);
}

bool Store::Save() {
    return manager_.TrySave("Save");
}

// TrustedTimeMark asks this during its hand-over, to add its own key only when something else is
// waiting.
bool Store::HasPendingChanges() const {
    return !manager_.Changes().Empty();
}

void Store::JoinHandOver(StoreHandOver* holder, StoreHandOver::Turn turn) {
    manager_.AddHandOver(holder, turn);
}

void Store::LeaveHandOver(StoreHandOver* holder) {
    manager_.RemoveHandOver(holder);
}

void Store::HoldWrites() {
    manager_.Hold();
}

void Store::ReleaseWrites() {
    manager_.Release();
}

bool Store::EraseAndRestart() {
    return manager_.EraseThenRestart();
}

std::optional<Bytes> Store::CurrentFileBytes() {
    return manager_.ExportBytes();
}

bool Store::ReplaceAndRestart(const Bytes& bytes, std::string& kept) {
    return manager_.ReplaceThenRestart(bytes, kept);
}

// The default goes through the same bounds as a stored value: a default of 0 with a range of 1 to
// 5 returns 1 and logs an error, so pass a default that lies within the range.
std::int32_t Store::GetIntWithin(const std::string& key, std::int32_t defaultValue,
                                 IntRange range) {
    return KeptWithin(key, GetInt(key, defaultValue), range);
}

std::int32_t Store::GetIntWithin(const std::string& key, const std::string& alias,
                                 std::int32_t defaultValue, IntRange range) {
    return KeptWithin(key, GetInt(key, alias, defaultValue), range);
}

}  // namespace yr
