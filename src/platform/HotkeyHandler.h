#pragma once
#include "platform/Key.h"

namespace yr {

class Node;

// A component that takes shortcut keys before the open screen and the board hear them: a key
// that opens a screen, mutes the sound or switches a setting. `topScreen` is the open screen
// drawn on top, or null on the main screen.
class HotkeyHandler {
  public:
    virtual ~HotkeyHandler() = default;
    // True when the key was used.
    virtual bool OnHotkey(Key key, Node* topScreen) = 0;
};

}  // namespace yr
