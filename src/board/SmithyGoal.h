#pragma once
#include <string>

#include "platform/lang/Translator.h"

namespace yr {

class MergeManager;

// The next smithy the player can work towards, in the player's terms and language: the item
// its gating smithy must forge this run (its name and its level as the badge counts, from 1)
// and the gold it costs, with how far the player has come towards each.
struct SmithyGoal {
    int smithy = -1;  // the first smithy not yet open; -1 when every smithy is open
    std::string smithyName;
    std::string gateName;  // the smithy where the item is forged
    std::string itemName;
    int itemLevel = 0;  // as the badge shows it
    int bestLevel = 0;  // the gating smithy's best item of this run, as the badge shows it
    double gold = 0.0;
    double cost = 0.0;

    bool Any() const { return smithy >= 0; }
    bool ItemDone() const { return bestLevel >= itemLevel; }
    bool GoldDone() const { return gold >= cost; }

    // The goal towards smithy `index` (the first closed one when index is -1).
    static SmithyGoal Of(const MergeManager& board, double gold, int index = -1);

    // "Forge Iron Sword (level 11) in Weapon Smith: best 3 of 11"
    std::string ItemLine() const;
    // "Gold: 950 of 1m", with the amounts as `format` writes them.
    template <class F>
    std::string GoldLine(F format) const {
        return Tr("Gold: {0} of {1}", format(gold < cost ? gold : cost), format(cost));
    }
};

}  // namespace yr
