#pragma once

namespace yr {

class Node;

// Lets scripts and tests address the board's slots by index (found in the scene).
class SlotLocator {
public:
    virtual ~SlotLocator() = default;
    virtual int SlotCount() const = 0;
    virtual Node* SlotNode(int index) const = 0;
};

}  // namespace yr
