#pragma once
#include "shell/UIScreen.h"

namespace yr {

class Node;
class Scene;
class Vault;

// The vault screen: today's allowance and its bar, the gems inside, claim all and claim ten
// with its cooldown. Every opening refreshes the buttons and clears the "vault" notice.
class VaultScreen : public UIScreen {
  public:
    void Open() override;

    Vault* vault = nullptr;
};

// Builds the screen under `screens` and wires its widgets into `vault`.
VaultScreen* BuildVaultScreen(Scene& scene, Node* screens, Vault* vault);

}  // namespace yr
