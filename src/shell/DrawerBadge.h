#pragma once
#include <vector>

#include "platform/Component.h"

namespace yr {

class Node;

// The "More" button's badge: shown while any button put away in the drawer wears one of its
// own, so a waiting reward is never hidden behind the drawer.
class DrawerBadge : public Component {
  public:
    void Update() override;
    bool ShowsOnly() const override { return true; }

    Node* badge = nullptr;
    std::vector<Node*> buttons;  // the drawer's buttons
    // Children every button has before any badge is hung on it (its icon and caption).
    size_t ownChildren = 2;
};

}  // namespace yr
