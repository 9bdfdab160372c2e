#pragma once
#include "platform/Component.h"
#include "platform/KeyHandler.h"

namespace yr {

class MergeManager;
class Node;
class Outline;

// Plays the board without a mouse: the arrows move a ring over the slots (from the first
// slot, top left), Space or Enter picks up the item under it and drops it on another slot,
// where the board's drop rule merges, moves or swaps exactly as a drag would.
class BoardCursor : public Component, public KeyHandler {
  public:
    MergeManager* board = nullptr;
    Node* ring = nullptr;  // a child of the board, moved over the slot under the cursor
    Outline* ringOutline = nullptr;
    int columns = 4;

    void Update() override;
    bool OnKey(Key key) override;

    int Position() const { return position_; }
    int Held() const { return held_; }  // the slot picked up, or -1

  private:
    void Move(int dx, int dy);
    void PickOrDrop();
    void Release();

    int position_ = 0;
    int held_ = -1;
    bool shown_ = false;  // the ring appears with the first key, as a mouse player needs none
};

}  // namespace yr
