// Board manager: what a slot's payment shows (its pop-off and the second's total) and the
// pop-off styles.
#include "board/BoardKeys.h"
#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/Popoff.h"
#include "board/Pulsar.h"
#include "foundation/Store.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Saturating.h"
#include "platform/lang/Translator.h"

namespace yr {

void MergeManager::OnSlotPaid(CenterToObject* slot, double amount, double income) {
    const double shown = options_.showModifiedPopoff ? amount : income;
    ConsolidateIncome(shown);
    switch (popoffStyle_) {
        case PopoffStyle::Synced:
            AddPopoff(slot, shown);
            break;
        case PopoffStyle::Individual:
            if (Popoff* popoff = slot->AssociatedPopoff())
                popoff->Show(shown, slot->HolderWorldPosition());
            break;
        case PopoffStyle::Off:
            break;
    }
}

void MergeManager::AddPopoff(CenterToObject* slot, double amount) {
    popoffs_.emplace_back(slot, amount, slot ? slot->ItemIndex() : -1);
}

void MergeManager::SetIncomeStyle(PopoffStyle style) {
    popoffStyle_ = style;
    // The tick shows the label again as soon as a second has brought income.
    if (style != PopoffStyle::Off && view_.incomeDisplay)
        view_.incomeDisplay->GetNode()->SetActive(false);
    if (view_.incomeStyleText) view_.incomeStyleText->SetText(Tr(PopoffStyleName(style)));
    if (view_.incomeStyleMeaning) view_.incomeStyleMeaning->SetText(Tr(PopoffStyleMeaning(style)));
}

void MergeManager::CycleIncomeStyle() {
    int next = (static_cast<int>(popoffStyle_) + 1) % 3;
    SetIncomeStyle(PopoffStyleFromInt(next));
    services_.store.SetInt(board_keys::kSyncIncome, next);
}

}  // namespace yr
