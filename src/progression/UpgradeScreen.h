#pragma once
#include "progression/UpgradeController.h"
#include "shell/UIScreen.h"

namespace yr {

// The upgrade screen: opens with its rows already drawn for the gold the player has now,
// rather than up to a second later at the controller's next refresh.
class UpgradeScreen : public UIScreen {
  public:
    explicit UpgradeScreen(UpgradeController& upgrades) : upgrades_(upgrades) {}

    void Open() override {
        UIScreen::Open();
        upgrades_.SetupScreen();
    }

  private:
    UpgradeController& upgrades_;
};

}  // namespace yr
