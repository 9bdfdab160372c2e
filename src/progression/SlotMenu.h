#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class CenterToObject;

// The menu of one board slot (its level, runes, delete). Only the calls the board makes exist
// so far, remembering the slot; it is not placed in the scene yet, so a tap finds nothing.
class SlotMenu : public Component, public SceneInstance<SlotMenu> {
  public:
    void Awake() override { RegisterInstance(this); }

    void Open(int slotIndex) { openedSlot = slotIndex; }
    void Open(CenterToObject* slot) { openedFor = slot; }

    int openedSlot = -1;
    CenterToObject* openedFor = nullptr;
};

}  // namespace yr
