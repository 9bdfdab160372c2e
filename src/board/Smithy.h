#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/ItemData.h"

namespace yr {

// One shop of the row: its item line and the figures the board needs to run it. Read-only
// content; index 0 is the first smithy, which is always open.
struct Smithy {
    std::string id;  // prefixes all of the smithy's store keys
    std::string displayName;
    std::vector<ItemData> shopItems;    // lowest first; never empty
    std::string backgroundImage;        // sprite id
    std::int32_t incomeStartIndex = 0;  // added to an item's level before the income curve
    std::int32_t upgradeCostStart = 0;  // base of its gold upgrade prices
    float upgradeCostExpMult = 1.0f;    // growth of its gold upgrade prices
    double unlockCost = 0.0;            // gold to unlock it
    std::int32_t shopReqToUnlock = 0;   // the smithy whose progress gates this one
    std::int32_t minUnlockReq = 50;     // item index the gating smithy must reach this round
};

}  // namespace yr
