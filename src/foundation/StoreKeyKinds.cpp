/*
 * Works out a key's kind from its spelling alone, without looking at a stored value. The rules run
 * in a fixed order and the first that fits wins: global names, the stat prefix, a bare smithy id,
 * an id with a known suffix, then an id with an upgrade number.
 */
#include "foundation/StoreKeyKinds.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace yr {

namespace {

struct Named {
    std::string_view name;
    TaggedKind kind;
};

constexpr Named kGlobalKeys[] = {
    {"globalMult", TaggedKind::Int},     {"offlineMax", TaggedKind::Int},
    {"useScientific", TaggedKind::Int},  {"modPopoff", TaggedKind::Int},
    {"showBack", TaggedKind::Int},       {"showRunes", TaggedKind::Int},
    {"powerSaver", TaggedKind::Int},     {"syncIncome", TaggedKind::Int},
    {"timeLeft", TaggedKind::Text},      {"CurrencyData", TaggedKind::Text},
    {"pauseMinimised", TaggedKind::Int}, {"trustedMark", TaggedKind::Text},
};

constexpr Named kSmithySuffixes[] = {
    {"Max", TaggedKind::Int},       {"HighestThisRound", TaggedKind::Int},
    {"Unlocked", TaggedKind::Int},  {"Paid", TaggedKind::Int},
    {"GPS", TaggedKind::Double},    {"Left", TaggedKind::Text},
    {"SlotLvls", TaggedKind::Text}, {"Runes", TaggedKind::Text},
};

constexpr std::string_view kStatPrefix = "stat";
constexpr std::string_view kUpgrade = "Upgrade";

// Strictly longer than the ending, so something must stand before it: "Max" alone is not taken for
// a smithy's key.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

StoreKeyKinds::StoreKeyKinds(std::vector<std::string> smithyIds)
    : smithyIds_(std::move(smithyIds)) {}

bool StoreKeyKinds::IsSmithy(const std::string& id) const {
    // With no ids to compare, any text but the empty one passes as a smithy.
    if (smithyIds_.empty()) return !id.empty();
    return std::find(smithyIds_.begin(), smithyIds_.end(), id) != smithyIds_.end();
}

std::optional<TaggedKind> StoreKeyKinds::KindOf(const std::string& key) const {
    for (const Named& global : kGlobalKeys)
        if (key == global.name) return global.kind;
    // Tried before the smithy rules, so "statMax" is Text although it ends in "Max".
    if (key.size() > kStatPrefix.size() && key.rfind(kStatPrefix, 0) == 0) return TaggedKind::Text;
    // The test for an empty list matters: without ids IsSmithy accepts any non-empty key, and
    // every key would stop here as Text.
    if (!smithyIds_.empty() && IsSmithy(key)) return TaggedKind::Text;  // the board
    for (const Named& suffix : kSmithySuffixes) {
        if (EndsWith(key, suffix.name) && IsSmithy(key.substr(0, key.size() - suffix.name.size())))
            return suffix.kind;
    }
    // id + "Upgrade" + the upgrade's number.
    const std::string_view view(key);
    // Counts the digits at the end. For "forgeUpgrade12" the last other character is at 11, so 14
    // - 12 gives 2 digits, and 14 - 2 - 7 leaves an id of 5 characters, "forge". For a key of
    // digits only, npos + 1 wraps to 0, the whole key counts as digits and the test below fails on
    // the empty rest.
    const std::size_t digits = view.size() - (view.find_last_not_of("0123456789") + 1);
    if (digits > 0 && EndsWith(view.substr(0, view.size() - digits), kUpgrade)) {
        const std::size_t idLength = view.size() - digits - kUpgrade.size();
        if (IsSmithy(key.substr(0, idLength))) return TaggedKind::Int;
    }
    return std::nullopt;
}

}  // namespace yr
