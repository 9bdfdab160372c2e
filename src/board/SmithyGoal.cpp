/*
 * Works out what the player still needs to open a closed smithy, as a snapshot taken from the
 * board and the gold passed in. Of fills in the target, its gate, the required item and the
 * progress; ItemLine words the item part from those fields.
 */
#include "board/SmithyGoal.h"

#include <algorithm>

#include "board/MergeManager.h"
#include "platform/lang/Translator.h"

namespace yr {

SmithyGoal SmithyGoal::Of(const MergeManager& board, double gold, int index) {
    SmithyGoal goal;
    const auto& smithies = board.GetSmithies();
    const int count = static_cast<int>(smithies.size());
    // A negative index asks for the first closed smithy. The search starts at 1 because the first
    // smithy is always open; when it finds none, the index stays negative and the empty goal is
    // returned below.
    if (index < 0) {
        for (int i = 1; i < count && index < 0; ++i)
            if (!board.GetShopEnterable(i)) index = i;
    }
    if (index <= 0 || index >= count || board.GetShopEnterable(index)) return goal;
    const Smithy& target = smithies[index];
    goal.smithy = index;
    goal.smithyName = Tr(target.displayName);
    goal.gold = gold;
    goal.cost = target.unlockCost;
    // The clamps here and on the item keep both lookups inside their lists whatever the figures
    // say.
    const int gate = std::clamp(target.shopReqToUnlock, 0, count - 1);
    const Smithy& gating = smithies[gate];
    goal.gateName = Tr(gating.displayName);
    const int item =
        std::clamp(target.minUnlockReq, 0, static_cast<int>(gating.shopItems.size()) - 1);
    goal.itemName = Tr(gating.shopItems[item].itemName);
    // Items count from 0 and badges from 1: a requirement of 10 is shown as level 11.
    goal.itemLevel = target.minUnlockReq + 1;
    // The smithy on the board answers with its live best, while another is read from its record,
    // where no entry counts as item 0 and shows as level 1.
    const int best = gate == board.CurrentShop() ? board.HighestThisRound()
                                                 : board.Records().HighestThisRound(gating.id, 0);
    goal.bestLevel = best + 1;
    return goal;
}

std::string SmithyGoal::ItemLine() const {
    // The best is capped at the goal, so a level 14 item against a goal of 11 reads "11 of 11".
    return Tr("Forge {0} (level {1}) in {2}: best {3} of {4}", itemName, itemLevel, gateName,
              std::min(bestLevel, itemLevel), itemLevel);
}

}  // namespace yr
