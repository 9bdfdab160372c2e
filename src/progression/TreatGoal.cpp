/*
 * Suggests a treat as the next goal, but only one the player can have right now: placing a held
 * treat comes before crafting one.
 */
#include "progression/TreatGoal.h"

#include <fmt/format.h>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "platform/lang/Translator.h"
#include "progression/RuneManager.h"
#include "progression/SlotMenu.h"

namespace yr {
namespace {

// A slot of level L offers positions 0 to L, capped at kRunePositions, so level 0 has one place
// and level 1 has two. Null slots are skipped.
bool AnyFreePlace(const MergeManager& board) {
    for (const CenterToObject* slot : board.View().slots)
        for (int i = 0; slot && i <= slot->SlotLevel() && i < CenterToObject::kRunePositions; ++i)
            if (!slot->GetRune(i)) return true;
    return false;
}

}  // namespace

std::optional<GoalSource::Offer> TreatGoal::NextGoal(double) const {
    if (SlotMenu::HoldsATreat(runes_) && AnyFreePlace(board_)) return Offer{Tr(kPlace), 0.0, 2};
    if (currency_.currentGems >= RuneManager::kCommonPrice)
        return Offer{Tr(kCraft, RuneManager::kCommonPrice), 0.0, 3};
    return std::nullopt;
}

}  // namespace yr
