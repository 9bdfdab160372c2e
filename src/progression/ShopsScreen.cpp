/*
 * Shows one smithy at a time with its income or its price, and lets the player enter or buy it.
 * Setup is the single redraw path: the smithy buttons, Open and the one-second tick in Update all
 * go through it, and it branches into ShowUnlocked or ShowLocked. selectedShop carries the choice
 * from there to Unlock and EnterShop. Both of those start a transition or a celebration and then
 * close the screen, and both ignore presses once it is closed.
 */
#include "progression/ShopsScreen.h"

#include <algorithm>

#include "board/MergeManager.h"
#include "board/SmithyGoal.h"
#include "board/UnlockCelebration.h"
#include "foundation/CurrencyController.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/ProgressBar.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {

void ShopsScreen::Update() {
    if (!IsOpen()) return;
    nextRefreshCountdown -= Time::DeltaTime();
    if (nextRefreshCountdown <= 0.0f) {
        // Adding a second instead of setting it keeps the overshoot, so the pace does not drift:
        // at -0.02 the next wait is 0.98.
        nextRefreshCountdown += 1.0f;
        Setup(selectedShop);
    }
}

void ShopsScreen::Open() {
    UIScreen::Open();
    Setup(board_.CurrentShop());
}

void ShopsScreen::SetHighlight(std::int32_t index, bool on) {
    if (index < 0 || index >= static_cast<std::int32_t>(shopSelections.size())) return;
    if (Outline* outline = shopSelections[index].highlight) outline->visible = on;
}

void ShopsScreen::Setup(std::int32_t newSelection) {
    MergeManager* board = &board_;
    const auto shopCount = static_cast<std::int32_t>(board->GetSmithies().size());
    // An index without a smithy is dropped here, because the calls below use the selection to
    // index the smithy list.
    if (newSelection < 0 || newSelection >= shopCount) return;
    if (newSelection != selectedShop) {
        SetHighlight(selectedShop, false);
        selectedShop = newSelection;
        SetHighlight(selectedShop, true);
    }
    // A button beyond the last smithy stays locked and cannot be pressed; the i < shopCount test
    // comes first so that the board is not asked about a smithy it lacks.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(shopSelections.size()); ++i) {
        const bool enterable = i < shopCount && board->GetShopEnterable(i);
        const bool unlockable = i < shopCount && board->GetShopUnlockable(i);
        const ShopSelection& entry = shopSelections[i];
        if (entry.lockedOverlay) entry.lockedOverlay->SetActive(!enterable && !unlockable);
        // A closed smithy can still be picked: the screen then says what it needs.
        if (entry.selection) entry.selection->interactable = i < shopCount;
    }
    if (board->GetShopEnterable(selectedShop))
        ShowUnlocked(selectedShop == board->CurrentShop());
    else
        ShowLocked(board->GetShopUnlockable(selectedShop));
}

void ShopsScreen::ShowUnlocked(bool isCurrent) {
    MergeManager* board = &board_;
    if (earningText) earningText->SetActive(true);
    double earnings = 0.0;
    // The smithy being played reports its steady income from the board; another one is worth its
    // recorded gold per second times the global multiplier, so a record of 50 and a multiplier of
    // 2 show 100.
    if (isCurrent) {
        earnings = board->SteadyIncomeHere();
    } else {
        const std::string& id = board->GetSmithies()[selectedShop].id;
        earnings = board->Records().GoldPerSecond(id) * board->GlobalIncomeMultiplier();
    }
    if (costEarnings) costEarnings->SetText(CurrencyController::CurrencyToString(earnings));
    if (perSecond) perSecond->SetText(Tr(kPerSecond));
    if (earningCostTransform) earningCostTransform->Rebuild();
    ShowUnlockButton(false);
    if (enterShop) enterShop->interactable = !isCurrent;
    if (goalBlock) goalBlock->SetActive(false);
    if (message) message->SetText(isCurrent ? Tr("You are here") : "");
}

void ShopsScreen::ShowLocked(bool unlockable) {
    MergeManager* board = &board_;
    if (earningText) earningText->SetActive(false);
    const double cost = board->GetCostToUnlock(selectedShop);
    if (costEarnings) costEarnings->SetText(CurrencyController::CurrencyToString(cost));
    if (perSecond) perSecond->SetText(Tr(kToUnlock));
    if (earningCostTransform) earningCostTransform->Rebuild();
    if (enterShop) enterShop->interactable = false;
    ShowUnlockButton(unlockable);
    // Exactly the price is enough, the same test Unlock makes before paying.
    if (unlock) unlock->interactable = currency_.currentGold >= cost;
    ShowGoal(unlockable);
}

// Enter stands in the middle alone, or beside Unlock.
void ShopsScreen::ShowUnlockButton(bool shown) {
    if (!unlock) return;
    unlock->GetNode()->SetActive(shown);
    if (enterShop) enterShop->GetNode()->position.x = shown ? -unlock->GetNode()->position.x : 0.0f;
}

void ShopsScreen::ShowGoal(bool unlockable) {
    const SmithyGoal goal = SmithyGoal::Of(board_, currency_.currentGold, selectedShop);
    if (goalBlock) goalBlock->SetActive(goal.Any());
    if (!goal.Any()) return;
    auto format = [this](double v) { return currency_.FormatToString(v); };
    if (goalItem) goalItem->SetText(goal.ItemLine());
    // Reaching level 3 of a needed 5 fills the bar to 0.6. The best level is capped so that the
    // bar stops at full, and the max with 1 keeps a needed level of 0 from dividing by zero.
    if (itemProgress)
        itemProgress->value = static_cast<float>(std::min(goal.bestLevel, goal.itemLevel)) /
                              static_cast<float>(std::max(1, goal.itemLevel));
    if (goalGold) goalGold->SetText(goal.GoldLine(format));
    // A smithy that costs nothing counts as paid, which also avoids a division by 0.
    if (goldProgress)
        goldProgress->value =
            goal.cost > 0 ? static_cast<float>(std::min(1.0, goal.gold / goal.cost)) : 1.0f;
    if (!message) return;
    // The item still to be forged is reported before the gold, since gold alone does not open the
    // smithy.
    if (!unlockable)
        message->SetText(Tr(kLockedMessage));
    else if (!goal.GoldDone())
        message->SetText(Tr("Needs {0} more gold", format(goal.cost - goal.gold)));
    else
        message->SetText(Tr("Ready: press Unlock"));
}

void ShopsScreen::Unlock() {
    MergeManager* board = &board_;
    CurrencyController* currencies = &currency_;
    // A closing screen still shows its buttons for half a second; a second press there
    // must not pay again for a smithy that is not entered yet.
    if (!IsOpen()) return;
    // Paying requires a smithy that is unlockable and not yet enterable, so one already open is
    // not charged again.
    if (!board->GetShopUnlockable(selectedShop) || board->GetShopEnterable(selectedShop)) return;
    const double cost = board->GetCostToUnlock(selectedShop);
    if (cost > currencies->currentGold) return;
    currencies->AddCurrency(Currency::Gold, -cost);
    // The smithy opens on its first entry, after the fade; the purchase is kept at once so
    // that quitting during the fade neither loses the gold nor the smithy.
    board->RecordPaidUnlock(selectedShop);
    currencies->SaveCurrentCurrency();
    // The purchase is celebrated on the main screen before the fade into the new smithy.
    if (celebration_)
        celebration_->Play(selectedShop);
    else
        board->Transition(selectedShop);
    Close();
}

void ShopsScreen::EnterShop() {
    if (!IsOpen()) return;
    board_.Transition(selectedShop);
    Close();
}

}  // namespace yr
