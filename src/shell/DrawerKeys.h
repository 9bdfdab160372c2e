#pragma once
#include "platform/Component.h"
#include "platform/KeyHandler.h"

namespace yr {

class HudBar;

// Escape puts the bottom bar's drawer away while it is open, before the key means anything
// else on the main screen.
class DrawerKeys : public Component, public KeyHandler {
  public:
    HudBar* hud = nullptr;

    bool OnKey(Key key) override;
};

}  // namespace yr
