#pragma once
#include "shell/UIScreen.h"

namespace yr {

class LuckyBoxManager;

// The box screen. Its runes are in the inventory from the moment it shows, so the back
// gesture is the done button: the next queued box, or closing.
class LuckyBoxScreen : public UIScreen {
  public:
    void CloseForBack() override;

    LuckyBoxManager* manager = nullptr;
};

}  // namespace yr
