#pragma once
#include <string>
#include <vector>

#include "platform/TaggedEntries.h"

namespace yr {

// What a save holds, in the figures a player checks before it replaces theirs: the gold to
// spend, the smithies open and the hearts.
struct SaveSummary {
    double gold = 0.0;
    int smithies = 1;
    double hearts = 0.0;

    // `smithyIds` in the content's order; the first smithy is always open. Without them every
    // smithy marked unlocked counts, and the first besides.
    static SaveSummary Of(const TaggedEntries& entries, const std::vector<std::string>& smithyIds);
};

}  // namespace yr
