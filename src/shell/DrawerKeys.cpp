/*
 * Uses Escape only while the drawer is open; otherwise false leaves the key unhandled.
 */
#include "shell/DrawerKeys.h"

#include "shell/HudBar.h"

namespace yr {

bool DrawerKeys::OnKey(Key key) {
    if (key != Key::Escape || !hud || !hud->DrawerOpen()) return false;
    hud->SetDrawerOpen(false);
    return true;
}

}  // namespace yr
