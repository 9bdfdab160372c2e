#pragma once
#include "platform/Key.h"

namespace yr {

class Node;
class Scene;

// A component that plays the game with the keyboard (the board's cursor). It hears the keys
// only while no screen is open and no button of the main screen is marked; the open screen's
// buttons take Tab, Space and Enter, and so do the main screen's once Tab has marked one.
class KeyHandler {
  public:
    virtual ~KeyHandler() = default;
    // True when the key was used.
    virtual bool OnKey(Key key) = 0;

    // The one path of a key press, from the window and from scripts alike: Escape closes the
    // screen on top (on the main screen it takes a mark or a picked-up item back first);
    // shortcut keys go to the HotkeyHandlers; with a screen open Tab moves the mark between
    // its buttons and Space or Enter presses the marked one; on the main screen Tab marks its
    // buttons too (top bar, status row, bottom bar), and otherwise the handlers hear it. A
    // marked button in a scrolling list is scrolled to.
    static bool Dispatch(Scene& scene, Key key);
    // A screen with only one button to press has it marked, so that Enter presses it at once.
    static void MarkSoleButton(Scene& scene, const Node* screen);
};

}  // namespace yr
