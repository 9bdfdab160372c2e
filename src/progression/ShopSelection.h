#pragma once

namespace yr {

class Button;
class Node;
class Outline;

// One smithy button of the shops screen: the overlay over a smithy that can be neither
// entered nor unlocked, the outline of the selected smithy, and the button itself.
struct ShopSelection {
    Node* lockedOverlay = nullptr;
    Outline* highlight = nullptr;
    Button* selection = nullptr;
};

}  // namespace yr
