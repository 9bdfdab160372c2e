// Board manager: spawning, the next spawn place, the forge level and the appendix badges.
#include <algorithm>
#include <cmath>
#include <map>

#include "board/CenterToObject.h"
#include "board/DeleteItemScreen.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "progression/SlotMenu.h"
#include "progression/UpgradeController.h"

namespace yr {

bool MergeManager::TryAddItem() {
    bool oneHigher = Random::Value() < spawnHigherChance;
    // A full board asks on every frame: the slots' states are read here, without a call each.
    for (CenterToObject* slot : allSlots) {
        if (slot && slot->State() == TileState::Empty && slot->TryAddItem(oneHigher)) return true;
    }
    return false;
}

void MergeManager::FillSlots(int count) {
    for (int i = 0; i < count; ++i) TryAddItem();
    RefreshSpawnRate();
}

void MergeManager::FillSelectedSlots(int count) {
    int placed = 0;
    for (size_t calls = 0; placed < count && calls < allSlots.size(); ++calls) {
        if (TryAddItem()) ++placed;
    }
    RefreshSpawnRate();
}

void MergeManager::FillShop() {
    for (CenterToObject* slot : allSlots) {
        if (slot) slot->TryAddItem(false);
    }
    RefreshSpawnRate();
}

float MergeManager::GetNextSpawnRate() {
    if (CenterToObject* last = GetSlot(lastActiveSlot)) last->SetAsActiveSlot(false);
    for (size_t i = 0; i < allSlots.size(); ++i) {
        CenterToObject* slot = allSlots[i];
        if (!slot || slot->State() != TileState::Empty) continue;
        slot->SetAsActiveSlot(true);
        lastActiveSlot = static_cast<std::int32_t>(i);
        return slot->SpawnRate();
    }
    lastActiveSlot = -1;
    return 1.0f;
}

void MergeManager::CheckForAppendix() {
    appendixSlots.clear();
    std::map<int, std::vector<int>> groups;
    for (size_t i = 0; i < allSlots.size(); ++i) {
        CenterToObject* slot = allSlots[i];
        if (!slot) continue;
        slot->SetAppendixNotification(false);
        if (slot->State() == TileState::Active && slot->ItemIndex() < currentStartIndex)
            groups[slot->ItemIndex()].push_back(static_cast<int>(i));
    }
    // A lone item below the forge level can never get a partner from a spawn.
    for (const auto& [item, members] : groups) {
        if (members.size() != 1) continue;
        allSlots[members.front()]->SetAppendixNotification(true);
        appendixSlots.push_back(members.front());
    }
}

bool MergeManager::GetIsAppendix(int slotIndex) const {
    return std::find(appendixSlots.begin(), appendixSlots.end(), slotIndex) != appendixSlots.end();
}

CenterToObject* MergeManager::GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(allSlots.size())) return nullptr;
    return allSlots[index];
}

int MergeManager::GetEmptySlots() const {
    return static_cast<int>(std::count_if(allSlots.begin(), allSlots.end(), [](auto* slot) {
        return slot && slot->State() == TileState::Empty;
    }));
}

int MergeManager::GetSecondsToFull(int slots) const {
    // Away from the game items come at a sixteenth of the normal rate.
    return static_cast<int>(std::ceil(static_cast<float>(slots) * spawnTime * 16.0f));
}

void MergeManager::SetupSpeed(int level) {
    spawnTime = maxSpawnTime - 0.1f * level;
}
void MergeManager::SetupGemChance(int level) {
    gemMergeChance = 0.0025f * level;
}
void MergeManager::SetupDoubleChance(int level) {
    doubleSpawnChance = 0.0025f * level;
}
void MergeManager::SetupLevelBoostChance(int level) {
    spawnHigherChance = 0.001f * level;
}

void MergeManager::SetSpeedMultiplier(float value) {
    speedMult = std::max(value, 1.0f);
}

void MergeManager::SetLevelBoost(int boost) {
    artificialIncrease = boost;
    UpdateAllEmptySlots();
}

void MergeManager::ResetLevelBoost() {
    SetLevelBoost(0);
}

void MergeManager::UpdateAllEmptySlots() {
    for (CenterToObject* slot : allSlots) {
        if (slot) slot->UpdateEmpty();
    }
}

std::int32_t MergeManager::EmptyForgeIndex() const {
    return std::max(0, std::min(currentStartIndex + artificialIncrease, GetMaxIndex()));
}

void MergeManager::ShowDisplayItem(int itemIndex) {
    if (!displayObj) return;
    displayObj->SetupAtIndex(itemIndex, false);
    displayObj->SetAsDisplay();
}

bool MergeManager::IncreaseForgeLevel() {
    if (currentStartIndex >= GetMaxIndex()) return false;
    ++currentStartIndex;
    UpdateAllEmptySlots();
    ShowDisplayItem(currentStartIndex);
    ResolveMerge();
    CheckForAppendix();
    return true;
}

void MergeManager::LoadForgeLevel(int level) {
    currentStartIndex = level;
    UpdateAllEmptySlots();
    ShowDisplayItem(currentStartIndex);
    CheckForAppendix();
}

void MergeManager::ResetDisplayObject() {
    if (displayObj && displayObj->ItemIndex() != currentStartIndex)
        ShowDisplayItem(currentStartIndex);
}

void MergeManager::SetDisplayIndex(int itemIndex) {
    ShowDisplayItem(itemIndex);
}

void MergeManager::SelectSlot(int slotIndex) {
    SlotMenu* menu = slotMenu ? slotMenu : SlotMenu::Instance();
    if (menu && !spawnPaused) menu->Open(slotIndex);
}

void MergeManager::SelectSlot(CenterToObject* slot) {
    SlotMenu* menu = slotMenu ? slotMenu : SlotMenu::Instance();
    if (menu && !spawnPaused) menu->Open(slot);
}

void MergeManager::DeleteItem(CenterToObject* slot) {
    DeleteItemScreen* screen = deleteScreen ? deleteScreen : DeleteItemScreen::Instance();
    if (screen) screen->Open(slot, false);
}

bool MergeManager::CanAffordNextUpgrade() {
    UpgradeController* upgrades = Upgrades();
    CurrencyController* currency = CurrencyController::Instance();
    return upgrades && currency && upgrades->GetCheapestUpgrade() <= currency->currentGold;
}

void MergeManager::SetShowResetButton(bool show) {
    if (resetButton && resetButton->ActiveSelf() != show) resetButton->SetActive(show);
}

}  // namespace yr
