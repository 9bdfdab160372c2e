#pragma once
#include "shell/UIScreen.h"

namespace yr {

class BonusManager;
class HudBar;
class Node;
class Scene;

// The bonus screen: fill, double income and auto-merge, each with its advert button and its
// remaining time. Every opening re-evaluates the offers, since an advert may be ready now.
class BonusScreen : public UIScreen {
  public:
    void Open() override;

    BonusManager* bonuses = nullptr;
};

// Builds the screen under `screens`, and the two badges in the main screen's status row, into
// `bonuses`.
BonusScreen* BuildBonusScreen(Scene& scene, Node* screens, HudBar* hud, BonusManager* bonuses);

}  // namespace yr
