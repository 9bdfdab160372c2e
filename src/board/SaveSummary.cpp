/*
 * Works out a save's gold, hearts and open smithies from its decoded entries alone, so a save can
 * be described before it is loaded.
 */
#include "board/SaveSummary.h"

#include "board/BoardKeys.h"
#include "foundation/CurrencyMath.h"

namespace yr {
namespace {

bool Unlocked(const TaggedEntries& entries, const std::string& key) {
    const TaggedValue* value = entries.Find(key);
    // A missing entry, or one that is not a 32-bit integer, counts as locked.
    const auto* flag = value ? std::get_if<std::int32_t>(value) : nullptr;
    return flag && *flag > 0;
}

}  // namespace

SaveSummary SaveSummary::Of(const TaggedEntries& entries,
                            const std::vector<std::string>& smithyIds) {
    SaveSummary summary;
    const TaggedValue* record = entries.Find(std::string(CurrencyMath::kRecordKey));
    const auto* text = record ? std::get_if<std::string>(record) : nullptr;
    // Without a text record the default record supplies the figures.
    const CurrencyRecord currency =
        CurrencyRecord::Parse(text ? *text : CurrencyMath::kDefaultRecord, 0);
    summary.gold = currency.currentGold;
    summary.hearts = currency.soulGems;
    const std::string suffix = board_keys::kUnlocked;
    if (!smithyIds.empty()) {
        // The count starts at 1 for the first smithy, so the loop skips it: of three ids with only
        // the last marked, the result is 2.
        for (size_t i = 1; i < smithyIds.size(); ++i)
            if (Unlocked(entries, smithyIds[i] + suffix)) ++summary.smithies;
        return summary;
    }
    // The size check leaves out a key that is the bare suffix with no id before it.
    for (const TaggedEntry& entry : entries)
        if (entry.key.size() > suffix.size() && entry.key.ends_with(suffix) &&
            Unlocked(entries, entry.key))
            ++summary.smithies;
    return summary;
}

}  // namespace yr
