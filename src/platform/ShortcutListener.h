#pragma once
#include "platform/Scene.h"

namespace yr {

// Keys that developer shortcuts listen for.
enum class ShortcutKey { KeypadMultiply };

// A component that acts on a developer shortcut key; the window sends each press to every
// listener in the scene.
class ShortcutListener {
  public:
    virtual ~ShortcutListener() = default;
    virtual void OnShortcut(ShortcutKey key) = 0;

    static void Send(Scene& scene, ShortcutKey key) {
        for (ShortcutListener* listener : scene.FindAllObjectsOfType<ShortcutListener>())
            listener->OnShortcut(key);
    }
};

}  // namespace yr
