#pragma once
#include "progression/UpgradeController.h"
#include "shell/UIScreen.h"

namespace yr {

// The upgrade screen: opens with its rows already drawn for the gold the player has now,
// rather than up to a second later at the controller's next refresh.
class UpgradeScreen : public UIScreen {
  public:
    void Open() override {
        UIScreen::Open();
        if (auto* upgrades = UpgradeController::Instance()) upgrades->SetupScreen();
    }
};

}  // namespace yr
