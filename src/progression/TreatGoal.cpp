#include "progression/TreatGoal.h"

#include <fmt/format.h>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "progression/RuneManager.h"

namespace yr {
namespace {

bool HoldsAny(const RuneManager& runes) {
    for (const auto& [effect, tiers] : runes.inventoryMatrix)
        for (const auto& [tier, count] : tiers)
            if (count > 0) return true;
    return false;
}

bool AnyFreePlace(const MergeManager& board) {
    for (const CenterToObject* slot : board.allSlots)
        for (int i = 0; slot && i <= slot->SlotLevel() && i < CenterToObject::kRunePositions; ++i)
            if (!slot->GetRune(i)) return true;
    return false;
}

}  // namespace

std::optional<GoalSource::Offer> TreatGoal::NextGoal(double) const {
    if (!runes) return std::nullopt;
    if (board && HoldsAny(*runes) && AnyFreePlace(*board)) return Offer{kPlace, 0.0, 2};
    const CurrencyController* currency = CurrencyController::Instance();
    if (currency && currency->currentGems >= RuneManager::kCommonPrice)
        return Offer{fmt::format(fmt::runtime(kCraft), RuneManager::kCommonPrice), 0.0, 3};
    return std::nullopt;
}

}  // namespace yr
