// Board manager: the saved board of the smithy on screen, its slot levels and runes.
#include <algorithm>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/Store.h"

namespace yr {

std::string MergeManager::GetSaveData() const {
    return SmithyRecords::BoardText(view_.slots);
}

// Files the slots under selectedShop_, so it must run while that id still names the smithy whose
// items they hold. SelectShop calls it before switching for this reason.
void MergeManager::SaveLevel() {
    HandOverToStore();
    services_.store.Save();
}

void MergeManager::HandOverToStore() {
    records_.HandBoard(selectedShop_, view_.slots, highestReached_, highestThisRound_,
                       GetTotalGPS());
}

// Passes the records the same values as HandOverToStore, but through NoteBoard. SelectShop calls
// it last, once the new board and both highest records are in place.
void MergeManager::NoteBoard() {
    records_.NoteBoard(selectedShop_, view_.slots, highestReached_, highestThisRound_,
                       GetTotalGPS());
}

// On false the caller must clear the slots itself, as SelectShop does, or the previous smithy's
// items could stay on screen.
bool MergeManager::LoadLevel() {
    return records_.LoadBoard(selectedShop_, view_.slots);
}

void MergeManager::EmptyAllSlots() {
    for (CenterToObject* slot : view_.slots)
        if (slot) slot->SetupEmpty();
}

std::int32_t MergeManager::GetHighestExisting() const {
    // An empty board and one holding only item 0 both give 0, so the result does not tell whether
    // an item exists.
    std::int32_t highest = 0;
    for (const CenterToObject* slot : view_.slots)
        if (slot && slot->State() == TileState::Active)
            highest = std::max(highest, slot->ItemIndex());
    return highest;
}

void MergeManager::SaveSlotLevels() {
    records_.SaveSlotLevels(selectedShop_, view_.slots);
}

void MergeManager::LoadSlotLevels() {
    records_.LoadSlotLevels(selectedShop_, view_.slots);
}

void MergeManager::SaveRunes() {
    records_.SaveRunes(selectedShop_, view_.slots);
}

void MergeManager::LoadRunes() {
    records_.LoadRunes(selectedShop_, view_.slots);
}

// Runs after LoadRunes in SelectShop, so that the slots refresh from the runes just loaded.
void MergeManager::SetupRunes() {
    for (CenterToObject* slot : view_.slots)
        if (slot) slot->RefreshRunes();
}

}  // namespace yr
