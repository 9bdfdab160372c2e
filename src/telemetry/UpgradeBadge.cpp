#include "telemetry/UpgradeBadge.h"

#include "board/MergeManager.h"

namespace yr {

bool UpgradeBadge::BadgeReady() {
    MergeManager* board = MergeManager::Instance();
    return board && board->CanAffordNextUpgrade();
}

}  // namespace yr
