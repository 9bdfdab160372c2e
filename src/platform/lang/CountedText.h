#pragma once
#include <cstdint>
#include <string>

#include "platform/lang/Translator.h"

namespace yr {

// A text of the content that may name a count: a plain text, or the English singular and
// plural ("Prestige {0} time", "Prestige {0} times") when the wording follows the count.
struct CountedText {
    std::string one;
    std::string other;  // empty for a plain text

    // The text the player reads for count, with its places filled.
    template <class... Values>
    std::string Shown(int64_t count, const Values&... values) const {
        if (other.empty()) return Tr(one, values...);
        return TrN(one, other, count, values...);
    }
};

}  // namespace yr
