/*
 * Runs the treat screen: a grid of tiles feeds one pop-up, and the pop-up's buttons act on the
 * rune last tapped. A tap goes from the tile to SelectRune, which stores the effect and tier;
 * Craft and Assign read that stored pair, so they depend on an earlier SelectRune. The two Open
 * overloads decide through fromSlot whether a board slot is being edited. A change to a slot goes
 * through RuneManager first, then AfterSlotChange redraws the slot menu and saves the board's
 * runes.
 */
#include "progression/RuneSelectionMenu.h"

#include "board/MergeManager.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "progression/RuneManager.h"
#include "progression/RuneSlot.h"
#include "progression/SlotMenu.h"
#include "shell/AudioManager.h"
#include "shell/TutorialInfo.h"

namespace yr {

void RuneSelectionMenu::Show(Button* button, bool shown) {
    if (button) button->GetNode()->SetActive(shown);
}

// Craft stands alone in the middle, or beside Assign when a slot opened the screen.
void RuneSelectionMenu::ShowAssign(bool shown) {
    Show(popupAssignButton, shown);
    if (!popupCraftButton || !popupAssignButton) return;
    // Mirrors Craft to the other side of the centre: with Assign at x 120, Craft goes to -120.
    Node* craft = popupCraftButton->GetNode();
    craft->position.x = shown ? -popupAssignButton->GetNode()->position.x : 0.0f;
}

void RuneSelectionMenu::Open() {
    UIScreen::Open();
    Setup();
    fromSlot = false;
    currentSelection = nullptr;
    ShowAssign(false);
    Show(noneButton, false);
    Show(moreButton, true);
}

void RuneSelectionMenu::Open(CenterToObject* slot, int index) {
    UIScreen::Open();
    currentSlot = index;
    Setup();
    fromSlot = true;
    ShowAssign(true);
    Show(noneButton, true);
    Show(moreButton, false);
    currentSelection = slot;
}

void RuneSelectionMenu::Setup() {
    if (popupObject) popupObject->SetActive(false);
    if (!setup) {
        // Each tile already carries its own effect and tier, so it needs this menu as its tap
        // target just once.
        for (RuneSlot* tile : runeSlots) tile->SetupInPlace(this);
        setup = true;
    }
    Refresh();
}

void RuneSelectionMenu::Refresh() {
    for (RuneSlot* tile : runeSlots) tile->SetCount();
}

void RuneSelectionMenu::SelectRune(RuneEffect effect, Tier tier) {
    RuneManager* runes = Runes();
    // An unknown effect or tier leaves the previous selection and the pop-up as they were.
    if (!runes || !IsKnownEffect(effect) || !IsKnownTier(tier)) return;
    selectedEffect = effect;
    selectedTier = tier;
    if (popupObject) popupObject->SetActive(true);
    AudioManager::Play("Click", 1.0f);
    if (popupDisplay) popupDisplay->Setup(effect, tier, this);
    const bool common = tier == Tier::Common;
    if (costDisplay) {
        // The price picture is a rune one tier down: tier 2 shows tier 1. Common has no tier below
        // and is paid in gems, so the picture is hidden and the subtraction skipped.
        costDisplay->GetNode()->SetActive(!common);
        if (!common)
            costDisplay->Setup(effect, static_cast<Tier>(static_cast<int>(tier) - 1), this);
    }
    // These texts repeat RuneManager's kCommonPrice and kCraftCount by hand; a change to either
    // constant has to be made here too.
    if (popupCostText) popupCostText->SetText(common ? "25" : "x4");
    if (gemIcon) gemIcon->SetActive(common);
    if (popupDescText) popupDescText->SetText(runes->GetDescription(effect, tier));
    if (popupNameText) {
        popupNameText->SetText(runes->GetFormattedName(effect, tier));
        popupNameText->color = runes->GetTierColour(tier);
    }
    RefreshPopup();
}

void RuneSelectionMenu::RefreshPopup() {
    RuneManager* runes = Runes();
    if (!runes) return;
    const int count = runes->GetCount(selectedEffect, selectedTier);
    if (popupCountText) popupCountText->SetText(std::to_string(count));
    if (popupAssignButton) popupAssignButton->interactable = count > 0;
    if (popupCraftButton)
        popupCraftButton->interactable = runes->GetCanCraft(selectedEffect, selectedTier);
}

void RuneSelectionMenu::Craft() {
    AudioManager::Play("Click", 1.0f);
    RuneManager* runes = Runes();
    if (runes && runes->CraftRune(selectedEffect, selectedTier)) {
        Refresh();
        RefreshPopup();
    }
}

void RuneSelectionMenu::Assign() {
    RuneManager* runes = Runes();
    // Without a slot there is nowhere to put the rune, so this does nothing after the plain Open.
    if (!fromSlot || !currentSelection || !runes) return;
    runes->EquipRune(currentSelection, selectedEffect, selectedTier, currentSlot);
    ClosePopup();
    Close();
    AfterSlotChange();
}

void RuneSelectionMenu::EquipNone() {
    RuneManager* runes = Runes();
    if (!fromSlot || !currentSelection || !runes) return;
    runes->RemoveRune(currentSelection, currentSlot);
    Close();
    AfterSlotChange();
}

void RuneSelectionMenu::AfterSlotChange() {
    if (slotMenu) slotMenu->Refresh();
    board_.SaveRunes();
}

void RuneSelectionMenu::ClosePopup() {
    if (popupObject) popupObject->SetActive(false);
    AudioManager::Play("Click", 1.0f);
}

void RuneSelectionMenu::AddRune(RuneEffect effect, Tier tier) {
    if (RuneManager* runes = Runes()) runes->AddRune(effect, tier);
    Refresh();
}

void RuneSelectionMenu::ShowMore() {
    if (info) info->OpenPopup(kGetMoreStage);
}

}  // namespace yr
