/*
 * Turns key presses into the pick-up and drop of a mouse drag. OnKey changes position_ and held_,
 * and Update then brings the ring in line with them. Release is the one way out of holding an
 * item, as it also raises the end-drag event.
 */
#include "board/BoardCursor.h"

#include <algorithm>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "platform/Node.h"
#include "platform/Outline.h"

namespace yr {

void BoardCursor::Update() {
    if (!board || !ring) return;
    CenterToObject* slot = board->GetSlot(position_);
    ring->SetActive(shown_ && slot);
    if (!slot) return;
    ring->position = slot->GetNode()->position;
    // An item merged or moved away by other means is no longer in the hand.
    if (held_ >= 0) {
        CenterToObject* held = board->GetSlot(held_);
        if (!held || held->State() != TileState::Active) Release();
    }
    if (ringOutline) ringOutline->color = Color::FromHex(held_ >= 0 ? 0x7CFF6B : 0xFFE27A);
}

bool BoardCursor::OnKey(Key key) {
    if (!board || board->SlotCount() == 0) return false;
    // Keys the board doesn't use put this back, so they don't make the ring appear.
    const bool wasShown = shown_;
    shown_ = true;
    switch (key) {
        case Key::Left:
            Move(-1, 0);
            return true;
        case Key::Right:
            Move(1, 0);
            return true;
        case Key::Up:
            Move(0, -1);
            return true;
        case Key::Down:
            Move(0, 1);
            return true;
        case Key::Space:
        case Key::Enter:
            // The first key only shows where the cursor is.
            if (wasShown) PickOrDrop();
            return true;
        case Key::Escape:  // puts a picked-up item back
            shown_ = wasShown;
            // With nothing in the hand Escape is reported as not handled.
            if (held_ < 0) return false;
            Release();
            return true;
        default:
            shown_ = wasShown;
            return false;
    }
}

void BoardCursor::Move(int dx, int dy) {
    const int count = board->SlotCount();
    const int cols = std::max(1, columns);
    int column = position_ % cols + dx, row = position_ / cols + dy;
    // Rounds up, so a part-filled last row counts: 10 slots in 4 columns make 3 rows. Down from
    // slot 7 then asks for 11 and lands on the last slot, 9.
    const int rows = (count + cols - 1) / cols;
    column = std::clamp(column, 0, cols - 1);
    row = std::clamp(row, 0, rows - 1);
    position_ = std::min(count - 1, row * cols + column);
}

void BoardCursor::PickOrDrop() {
    CenterToObject* here = board->GetSlot(position_);
    if (!here) return;
    if (held_ < 0) {
        if (here->State() != TileState::Active) return;
        held_ = position_;
        CenterToObject::OnDragIndex.Raise(here->ItemIndex());
        return;
    }
    // Fetched before Release, which sets held_ to -1; the end-drag event thus goes out before the
    // board merges.
    CenterToObject* from = board->GetSlot(held_);
    Release();
    // Dropping on the slot it came from just puts the item back.
    if (from && from != here && here->State() != TileState::Merging) board->Merge(from, here);
}

void BoardCursor::Release() {
    CenterToObject* held = board->GetSlot(held_);
    held_ = -1;
    CenterToObject::OnEndDragIndex.Raise(held ? held->ItemIndex() : 0);
}

}  // namespace yr
