/*
 * Asks the board on each call, so no readiness is stored.
 */
#include "telemetry/UpgradeBadge.h"

#include "board/MergeManager.h"

namespace yr {

bool UpgradeBadge::BadgeReady() {
    return board_.CanAffordNextUpgrade();
}

}  // namespace yr
