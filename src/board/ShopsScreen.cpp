/*
 * Drives the screen that lists the smithies and lets the player buy or enter one. Setup is the
 * centre: opening the screen and a once-a-second refresh both go through it, and it validates the
 * selection, updates the row of entries and then fills the detail panel for an enterable or a
 * closed smithy. Unlock and EnterShop act on the selection Setup stored, hand the change to the
 * board's transition and close the screen.
 */
#include "board/ShopsScreen.h"

#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/Time.h"

namespace yr {

namespace {

// Without a currency controller the player counts as having no gold, so a smithy with a price
// cannot be pressed for.
double CurrentGold() {
    auto* currencies = CurrencyController::Instance();
    return currencies ? currencies->currentGold : 0.0;
}

}  // namespace

void ShopsScreen::Update() {
    if (!IsOpen()) return;
    nextRefreshCountdown -= Time::DeltaTime();
    if (nextRefreshCountdown <= 0.0f) {
        // Adding a second rather than setting one keeps the overshoot: a countdown of -0.02
        // becomes 0.98, so the refreshes do not drift.
        nextRefreshCountdown += 1.0f;
        // Passing the selection that is already set redraws it, which lets the earnings and the
        // unlock button follow the game while the screen is open.
        Setup(selectedShop);
    }
}

void ShopsScreen::Open() {
    UIScreen::Open();
    if (auto* board = MergeManager::Instance()) Setup(board->CurrentShop());
}

void ShopsScreen::SetHighlight(std::int32_t index, bool on) {
    if (index < 0 || index >= static_cast<std::int32_t>(shopSelections.size())) return;
    if (Outline* outline = shopSelections[index].highlight) outline->visible = on;
}

// A selection outside the board's smithies is ignored and leaves the screen as it was. The
// highlight moves only when the selection differs; the entries and the detail panel are redrawn on
// every valid call.
void ShopsScreen::Setup(std::int32_t newSelection) {
    auto* board = MergeManager::Instance();
    if (!board) return;
    const auto shopCount = static_cast<std::int32_t>(board->GetSmithies().size());
    if (newSelection < 0 || newSelection >= shopCount) return;
    if (newSelection != selectedShop) {
        SetHighlight(selectedShop, false);
        selectedShop = newSelection;
        SetHighlight(selectedShop, true);
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(shopSelections.size()); ++i) {
        // The screen may have more entries than the board has smithies. The surplus ones fail the
        // range test first, so the board is not asked about them, and they show as locked.
        const bool enterable = i < shopCount && board->GetShopEnterable(i);
        const bool unlockable = i < shopCount && board->GetShopUnlockable(i);
        const ShopSelection& entry = shopSelections[i];
        if (entry.lockedOverlay) entry.lockedOverlay->SetActive(!enterable && !unlockable);
        if (entry.selection) entry.selection->interactable = enterable || unlockable;
    }
    if (board->GetShopEnterable(selectedShop))
        ShowUnlocked(selectedShop == board->CurrentShop());
    else
        ShowLocked(board->GetShopUnlockable(selectedShop));
}

// Relies on Setup having checked the board and the range of selectedShop; it tests neither again.
void ShopsScreen::ShowUnlocked(bool isCurrent) {
    auto* board = MergeManager::Instance();
    if (earningText) earningText->SetActive(true);
    double earnings = 0.0;
    // The smithy being played has a live income figure. Another one is known only by the rate
    // stored under its id, which does not include the global multiplier yet.
    if (isCurrent) {
        earnings = board->GetLastConsolidatedIncome();
    } else {
        const std::string& id = board->GetSmithies()[selectedShop].id;
        earnings = SaveManager::GetAmount(id + "GPS") * board->GlobalIncomeMultiplier();
    }
    if (costEarnings) costEarnings->SetText(CurrencyController::CurrencyToString(earnings));
    if (perSecond) perSecond->SetText(kPerSecond);
    if (earningCostTransform) earningCostTransform->Rebuild();
    if (unlock) unlock->GetNode()->SetActive(false);
    if (enterShop) enterShop->interactable = !isCurrent;
}

void ShopsScreen::ShowLocked(bool unlockable) {
    auto* board = MergeManager::Instance();
    if (earningText) earningText->SetActive(false);
    const double cost = board->GetCostToUnlock(selectedShop);
    if (costEarnings) costEarnings->SetText(CurrencyController::CurrencyToString(cost));
    if (perSecond) perSecond->SetText(kToUnlock);
    if (earningCostTransform) earningCostTransform->Rebuild();
    if (enterShop) enterShop->interactable = false;
    if (unlock) {
        unlock->GetNode()->SetActive(unlockable);
        // Gold equal to the price is enough, the same rule that Unlock applies when it compares
        // the other way round.
        unlock->interactable = CurrentGold() >= cost;
    }
}

void ShopsScreen::Unlock() {
    auto* board = MergeManager::Instance();
    auto* currencies = CurrencyController::Instance();
    // A closing screen still shows its buttons for half a second; a second press there
    // must not pay again for a smithy that is not entered yet.
    if (!board || !currencies || !IsOpen()) return;
    // The button may reflect a state up to a second old, so both conditions are asked of the board
    // again before gold is taken.
    if (!board->GetShopUnlockable(selectedShop) || board->GetShopEnterable(selectedShop)) return;
    const double cost = board->GetCostToUnlock(selectedShop);
    if (cost > currencies->currentGold) return;
    currencies->AddCurrency(Currency::Gold, -cost);
    // The smithy opens on its first entry, after the fade; the purchase is kept at once so
    // that quitting during the fade neither loses the gold nor the smithy.
    board->RecordPaidUnlock(selectedShop);
    currencies->SaveCurrentCurrency();
    board->Transition(selectedShop);
    Close();
}

void ShopsScreen::EnterShop() {
    if (!IsOpen()) return;
    if (auto* board = MergeManager::Instance()) board->Transition(selectedShop);
    Close();
}

}  // namespace yr
