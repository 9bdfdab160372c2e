#pragma once

namespace yr {

class CenterToObject;

// The menu a tap on a slot opens, as the board sees it: the slot menu plugs in here.
class SlotMenuLink {
  public:
    virtual ~SlotMenuLink() = default;
    virtual void Open(int slotIndex) = 0;
    virtual void Open(CenterToObject* slot) = 0;
    // Draws the open menu again (its slot changed).
    virtual void Refresh() = 0;
};

}  // namespace yr
