/*
 * Draws one rune tile and passes its taps to the menu given in Setup. SetCount looks up the stored
 * effect and tier, so a Setup with a new rune has to come before it.
 */
#include "progression/RuneSlot.h"

#include "foundation/CurrencyController.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "progression/RuneManager.h"
#include "progression/RuneSelectionMenu.h"
#include "progression/TreatWrapper.h"

namespace yr {

void RuneSlot::Setup(RuneEffect newEffect, Tier newTier, RuneSelectionMenu* menu) {
    if (background) background->SetActive(true);
    menuRef = menu;
    effect = newEffect;
    tier = newTier;
    if (wrapper) wrapper->ShowRune(effect, tier);
}

void RuneSlot::SetCount() {
    const int count = runes_.GetCount(effect, tier);
    if (countText) countText->SetText(CurrencyController::CurrencyToString(count));
    // Only the picture fades; a tap at 0 still reaches the pop-up through SelectRune.
    if (wrapper) wrapper->SetAlpha(count <= 0 ? 0.5f : 1.0f);
}

void RuneSlot::SetEmpty() {
    if (background) background->SetActive(false);
}

void RuneSlot::SelectRune() {
    if (menuRef) menuRef->SelectRune(effect, tier);
}

void RuneSlot::DEBUGAddOne() {
    if (menuRef) menuRef->AddRune(effect, tier);
}

}  // namespace yr
