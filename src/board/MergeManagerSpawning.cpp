// Board manager: the forge level, the next spawn's level, the appendix badges and the slots'
// own screens.
#include <algorithm>
#include <map>

#include "board/CenterToObject.h"
#include "board/DeleteItemScreen.h"
#include "board/MergeManager.h"
#include "board/SlotMenuLink.h"
#include "board/SmithyUpgrades.h"
#include "foundation/CurrencyController.h"
#include "platform/Node.h"

namespace yr {

// Rebuilds the badges from scratch, so it must run after each change to the board or the forge
// level. At forge level 5, a single item 3 gets a badge, while two items 2 get none because they
// can merge with each other.
void MergeManager::CheckForAppendix() {
    appendixSlots_.clear();
    std::map<int, std::vector<int>> groups;
    for (size_t i = 0; i < view_.slots.size(); ++i) {
        CenterToObject* slot = view_.slots[i];
        if (!slot) continue;
        // Cleared on each slot first, so a badge does not outlive the item that earned it.
        slot->SetAppendixNotification(false);
        if (slot->State() == TileState::Active && slot->ItemIndex() < currentStartIndex_)
            groups[slot->ItemIndex()].push_back(static_cast<int>(i));
    }
    // A lone item below the forge level can never get a partner from a spawn.
    for (const auto& [item, members] : groups) {
        if (members.size() != 1) continue;
        view_.slots[members.front()]->SetAppendixNotification(true);
        appendixSlots_.push_back(members.front());
    }
}

bool MergeManager::GetIsAppendix(int slotIndex) const {
    // The list follows item order, not slot order, so it is searched from end to end.
    return std::find(appendixSlots_.begin(), appendixSlots_.end(), slotIndex) !=
           appendixSlots_.end();
}

// Callers must expect null, both for an index off the board and for a gap in the slot list.
CenterToObject* MergeManager::GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(view_.slots.size())) return nullptr;
    return view_.slots[index];
}

int MergeManager::GetEmptySlots() const {
    return static_cast<int>(std::count_if(view_.slots.begin(), view_.slots.end(), [](auto* slot) {
        return slot && slot->State() == TileState::Empty;
    }));
}

void MergeManager::SetupGemChance(int level) {
    // Each level adds a quarter of a percent: level 4 gives 0.01, one merge in a hundred on
    // average.
    gemMergeChance_ = 0.0025f * level;
}

void MergeManager::SetLevelBoost(int boost) {
    artificialIncrease_ = boost;
    // The boost feeds EmptyForgeIndex, so the empty slots are told whenever it changes.
    UpdateAllEmptySlots();
}

void MergeManager::ResetLevelBoost() {
    SetLevelBoost(0);
}

void MergeManager::UpdateAllEmptySlots() {
    for (CenterToObject* slot : view_.slots) {
        if (slot) slot->UpdateEmpty();
    }
}

std::int32_t MergeManager::EmptyForgeIndex() const {
    // Level 5 with a boost of 3 gives 6 where 6 is the last item. The outer max turns the -1 of an
    // empty item list into 0. The boost leaves currentStartIndex_ alone, so clean-up and badges
    // still go by the unboosted level.
    return std::max(0, std::min(currentStartIndex_ + artificialIncrease_, GetMaxIndex()));
}

void MergeManager::ShowDisplayItem(int itemIndex) {
    if (!view_.displayObj) return;
    view_.displayObj->SetupAtIndex(itemIndex, false);
    view_.displayObj->SetAsDisplay();
}

bool MergeManager::IncreaseForgeLevel() {
    if (currentStartIndex_ >= GetMaxIndex()) return false;
    ++currentStartIndex_;
    UpdateAllEmptySlots();
    ShowDisplayItem(currentStartIndex_);
    // Needs the raised level: going from 4 to 5, items 4 now count as below it and are paired or
    // lifted to 5.
    ResolveMerge();
    // Merge already refreshes the badges, but before the leftovers are raised, so they are worked
    // out again on the final board.
    CheckForAppendix();
    return true;
}

// Unlike IncreaseForgeLevel, this sets the level as given, without a limit, and merges or raises
// nothing on the board.
void MergeManager::LoadForgeLevel(int level) {
    currentStartIndex_ = level;
    UpdateAllEmptySlots();
    ShowDisplayItem(currentStartIndex_);
    CheckForAppendix();
}

void MergeManager::ResetDisplayObject() {
    if (view_.displayObj && view_.displayObj->ItemIndex() != currentStartIndex_)
        ShowDisplayItem(currentStartIndex_);
}

void MergeManager::SetDisplayIndex(int itemIndex) {
    ShowDisplayItem(itemIndex);
}

// Slot menus stay shut while the spawner is paused, in both overloads.
void MergeManager::SelectSlot(int slotIndex) {
    if (hooks_.slotMenu && !spawner_.Paused()) hooks_.slotMenu->Open(slotIndex);
}

void MergeManager::SelectSlot(CenterToObject* slot) {
    if (hooks_.slotMenu && !spawner_.Paused()) hooks_.slotMenu->Open(slot);
}

void MergeManager::DeleteItem(CenterToObject* slot) {
    if (view_.deleteScreen) view_.deleteScreen->Open(slot, false);
}

bool MergeManager::CanAffordNextUpgrade() const {
    return hooks_.upgrades &&
           hooks_.upgrades->GetCheapestUpgrade() <= services_.currency.currentGold;
}

void MergeManager::SetShowResetButton(bool show) {
    // UpdateEverySecond calls this each second, so the button is touched only when its state
    // changes.
    if (view_.resetButton && view_.resetButton->ActiveSelf() != show)
        view_.resetButton->SetActive(show);
}

}  // namespace yr
