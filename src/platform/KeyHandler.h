#pragma once
#include "platform/Key.h"

namespace yr {

class Scene;

// A component that plays the game with the keyboard (the board's cursor). It hears the keys
// only while no screen is open; the open screen's buttons take Tab, Space and Enter.
class KeyHandler {
  public:
    virtual ~KeyHandler() = default;
    // True when the key was used.
    virtual bool OnKey(Key key) = 0;

    // The one path of a key press, from the window and from scripts alike: Escape closes the
    // screen on top; shortcut keys go to the HotkeyHandlers; with a screen open Tab moves the
    // focus between its buttons and Space or Enter presses the focused one; with none open
    // the handlers hear it.
    static bool Dispatch(Scene& scene, Key key);
};

}  // namespace yr
