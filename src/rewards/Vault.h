#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The gem vault. Only the calls the merge rule makes exist so far, counting what they were
// given; it is not placed in the scene yet, so the lookup finds nothing and the merge skips it.
class Vault : public Component, public SceneInstance<Vault> {
  public:
    void Awake() override { RegisterInstance(this); }

    // A gem earned by a merge: to the player, or into the vault past the daily allowance.
    void AddGems(int gems) { gemsFromMerges += gems; }
    // Gems put straight into the vault.
    void AddGemsToVault(int gems) { gemsInVault += gems; }

    int gemsFromMerges = 0;
    int gemsInVault = 0;
};

}  // namespace yr
