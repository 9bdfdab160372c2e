#include "board/BestItem.h"

#include <algorithm>

#include "board/MergeManager.h"
#include "board/SmithyRecords.h"

namespace yr {

BestItem BestItem::Find(const MergeManager& board, bool thisRun) {
    BestItem best;
    const auto& smithies = board.GetSmithies();
    for (int i = 0; i < static_cast<int>(smithies.size()); ++i) {
        const Smithy& smithy = smithies[i];
        // The smithy on screen knows its own best; the others have it stored.
        int index = -1;
        if (i == board.CurrentShop())
            index = thisRun ? board.HighestThisRound() : board.HighestReached();
        else if (!thisRun)
            index = board.Records().Highest(smithy.id, -1);
        else if (board.GetShopEnterable(i))  // a reset closes the smithies but the first
            index = board.Records().HighestThisRound(smithy.id, -1);
        if (index < 0 || smithy.shopItems.empty()) continue;
        index = std::min(index, static_cast<int>(smithy.shopItems.size()) - 1);
        best = {i, index, smithy.shopItems[index].itemName};
    }
    return best;
}

}  // namespace yr
