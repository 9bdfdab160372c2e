#include "board/DeleteItemScreen.h"

#include <string>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/SlotMenuLink.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

std::string Question(const std::string& itemName) {
    return Tr(DeleteItemScreen::kQuestion, Tr(itemName));
}

}  // namespace

void DeleteItemScreen::Open(CenterToObject* targetRef, bool fromMenu) {
    UIScreen::Open();
    target = targetRef;
    fromSlotMenu = fromMenu;
    namedItem_ = targetRef ? targetRef->ItemIndex() : -1;
    bool known = board_.IsItemIndex(namedItem_);
    if (displayText)
        displayText->SetText(Question(known ? board_.GetName(namedItem_) : TrMark("item")));
}

void DeleteItemScreen::Delete() {
    // Only the item the question named goes: if the slot was destroyed, emptied or given
    // another item meanwhile (the automatic merger keeps running), nothing is deleted.
    if (CenterToObject* slot = LiveTarget();
        slot && slot->State() == TileState::Active && slot->ItemIndex() == namedItem_) {
        slot->SetupEmpty();
    }
    board_.RefreshSpawnRate();
    board_.CheckForAppendix();
    Close();
    if (fromSlotMenu) RefreshSlotMenu();
}

// The remembered slot, if it still exists (compared by address only, never dereferenced
// before it is found among the live slots).
CenterToObject* DeleteItemScreen::LiveTarget() const {
    if (!target) return nullptr;
    Scene* scene = GetScene();
    if (!scene) return nullptr;
    for (CenterToObject* slot : scene->FindAllObjectsOfType<CenterToObject>()) {
        if (slot == target) return slot;
    }
    return nullptr;
}

void DeleteItemScreen::RefreshSlotMenu() {
    if (!slotMenu) return;
    slotMenu->Refresh();
    ++menuRefreshes_;
}

}  // namespace yr
