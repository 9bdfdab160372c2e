/*
 * Shows one board slot: its item, its rune positions, and the ways to upgrade it, empty it or pick
 * a rune for it. Both Open overloads and Refresh lead to Draw, which works from selectedSlot; the
 * appendix notices work from selectedSlotIndex. An empty slot sets shouldRefresh, and Update then
 * polls until an item turns up. Buying an upgrade runs from OpenUpgradeMenu, which shows the
 * price, to UpgradeSlot, which works it out again and pays.
 */
#include "progression/SlotMenu.h"

#include <cmath>
#include <map>

#include "board/DeleteItemScreen.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"
#include "progression/RuneManager.h"
#include "progression/RuneSelectionMenu.h"
#include "progression/RuneSlot.h"

namespace yr {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void SlotMenu::Open(int slotIndex) {
    selectedSlotIndex = slotIndex;
    ShowAppendixNotices();
    if (CenterToObject* slot = board_.GetSlot(slotIndex)) Open(slot);
}

void SlotMenu::Open(CenterToObject* slot) {
    if (!slot) return;
    UIScreen::Open();
    selectedSlot = slot;
    Draw(true);
}

void SlotMenu::Refresh() {
    ShowAppendixNotices();
    if (selectedSlot) Draw(false);
}

void SlotMenu::ShowAppendixNotices() {
    const bool appendix = board_.GetIsAppendix(selectedSlotIndex);
    SetActive(deleteNotification, appendix);
    SetActive(deleteNotice, appendix);
}

void SlotMenu::Draw(bool opening) {
    const CenterToObject& slot = *selectedSlot;
    const int level = slot.SlotLevel();
    if (upgradeOpen) upgradeOpen->interactable = level < CenterToObject::kMaxSlotLevel;
    SetActive(upgradeMax, level >= CenterToObject::kMaxSlotLevel);
    if (runeText) runeText->SetText(CombinedDescription(slot, runes_));
    // Position i is open from level i on, so level 1 shows two tiles. Their x is (i - level / 2)
    // pitches: -0.5 and 0.5 at level 1, and -1, 0 and 1 at level 2.
    for (int i = 0; i < CenterToObject::kRunePositions; ++i) {
        RuneSlot* tile = runeSlots[i];
        if (!tile) continue;
        tile->GetNode()->SetActive(level >= i);
        if (level < i) continue;
        // The open positions stand in the middle of the panel, however many there are.
        tile->GetNode()->position.x = (static_cast<float>(i) - level / 2.0f) * kRunePitch;
        if (auto rune = slot.GetRune(i)) {
            tile->Setup(rune->runeEffect, rune->runeTier, runeMenu);
        } else {
            tile->SetEmpty();
        }
    }
    if (slot.State() == TileState::Empty) {
        shouldRefresh = true;
        SetActive(displayImage, false);
        if (nameText) nameText->SetText(Tr("EMPTY"));
        if (deleteButton) deleteButton->interactable = false;
    } else {
        shouldRefresh = false;
        ShowItem(opening);
    }
}

void SlotMenu::ShowItem(bool opening) {
    const int item = selectedSlot->ItemIndex();
    SetActive(displayImage, true);
    if (nameText) nameText->SetText(Tr(board_.GetName(item)));
    if (deleteButton) deleteButton->interactable = true;
    if (!opening) board_.SetDisplayIndex(item);
    // The menu's own picture follows the item in both cases; the board's display tile only
    // carries the index here.
    if (display) display->sprite = board_.GetTextureAt(item);
}

// Waits for an item to land on a slot that was drawn empty. The slot is checked once per
// kRefreshSeconds, and the first Active state ends the polling.
void SlotMenu::Update() {
    if (!shouldRefresh) return;
    refreshIn -= Time::DeltaTime();
    if (refreshIn > 0) return;
    if (selectedSlot && selectedSlot->State() == TileState::Active) {
        shouldRefresh = false;
        ShowItem(false);
    }
    refreshIn = kRefreshSeconds;
}

// An entry may hold a count of 0, so the counts are looked at and not just whether the map is
// empty.
bool SlotMenu::HoldsATreat(const RuneManager& runes) {
    for (const auto& [effect, tiers] : runes.inventoryMatrix)
        for (const auto& [tier, count] : tiers)
            if (count > 0) return true;
    return false;
}

std::string SlotMenu::CombinedDescription(const CenterToObject& slot, const RuneManager& runes) {
    if (!slot.GetHasRune()) return Tr(HoldsATreat(runes) ? kNonePlaced : kNoneHeld);
    // Runes of one effect add up across positions and share a line: two Haste runes of 10 and 15
    // read as one description of 25.
    std::map<RuneEffect, float> sums;
    for (const auto& rune : slot.GetRunes())
        if (rune) sums[rune->runeEffect] += runes.GetMagnitude(rune->runeEffect, rune->runeTier);
    std::string text;
    // The fixed list sets the order of the lines. An effect the slot lacks gets a sum of 0 from
    // the map lookup and is skipped.
    for (RuneEffect effect : {RuneEffect::Earnings, RuneEffect::Fortune, RuneEffect::Haste}) {
        if (sums[effect] <= 0) continue;
        if (!text.empty()) text += "\n";
        text += runes.GetDescription(effect, sums[effect]);
    }
    return Translator::Shown(text);
}

float SlotMenu::UpgradePrice() const {
    if (!selectedSlot) return 100.0f;
    // The price grows fivefold per level: 100 gems at level 0, 500 at level 1.
    return std::pow(5.0f, static_cast<float>(selectedSlot->SlotLevel())) * 100.0f;
}

void SlotMenu::OpenUpgradeMenu() {
    if (upgradeScreen) upgradeScreen->Open();
    const float price = UpgradePrice();
    if (upgradeButton) upgradeButton->interactable = currency_.currentGems >= price;
    if (upgradeCostText) upgradeCostText->SetText(currency_.FormatToString(price));
}

void SlotMenu::UpgradeSlot() {
    const float price = UpgradePrice();
    // Guarded at level 2 too: the slot would keep its level, but the gems would be gone.
    if (selectedSlot && price <= currency_.currentGems &&
        selectedSlot->SlotLevel() < CenterToObject::kMaxSlotLevel) {
        currency_.AddCurrency(Currency::Gems, -price);
        selectedSlot->UpgradeSlotLevel();
    }
    board_.SaveSlotLevels();
    Refresh();
    // Disabled until OpenUpgradeMenu compares the gems with the new price, so a second press on
    // the button buys nothing.
    if (upgradeButton) upgradeButton->interactable = false;
    if (upgradeScreen) upgradeScreen->Close();
}

void SlotMenu::DeleteItem() {
    if (deleteItemScreen && selectedSlot) deleteItemScreen->Open(selectedSlot, true);
}

// Only an open position leads to the treat screen: at level 1, positions 0 and 1 pass and 2 is
// ignored.
void SlotMenu::SelectRune(int position) {
    if (selectedSlot && runeMenu && position >= 0 && position <= selectedSlot->SlotLevel())
        runeMenu->Open(selectedSlot, position);
}

}  // namespace yr
