#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class CenterToObject;

// The menu of one board slot (its level, runes, delete). Only the calls the board makes exist
// so far; it is not placed in the scene yet, so the lookup finds nothing and a tap does nothing.
class SlotMenu : public Component, public SceneInstance<SlotMenu> {
  public:
    void Awake() override { RegisterInstance(this); }

    void Open(int /*slotIndex*/) {}
    void Open(CenterToObject* /*slot*/) {}
};

}  // namespace yr
