#pragma once

namespace yr {

class Node;
class Scene;

// A screen that the back gesture (Escape on a keyboard, the Android back button) closes.
// Screens implement it; the window asks the topmost open one to close.
class BackHandler {
  public:
    virtual ~BackHandler() = default;
    virtual bool IsOpenForBack() const = 0;
    virtual void CloseForBack() = 0;

    // Closes the open handler drawn last (the one on top); false when none is open.
    static bool CloseTopmost(Scene& scene);
    // The node of the open handler drawn last, or null when no screen is open.
    static Node* TopmostOpen(Scene& scene);
};

}  // namespace yr
