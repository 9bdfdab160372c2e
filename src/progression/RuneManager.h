#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/Rune.h"

namespace yr {

// The rune inventory, templates and crafting. Only what the board slots ask of it exists so
// far; it is not placed in the scene yet, so the lookup finds nothing and slots skip it.
class RuneManager : public Component, public SceneInstance<RuneManager> {
  public:
    void Awake() override { RegisterInstance(this); }

    // Per cent that a rune of this effect and tier adds.
    float GetMagnitude(RuneEffect /*effect*/, Tier /*tier*/) const { return 0.0f; }
    // Sprite id of the effect's badge background.
    std::string GetBackground(RuneEffect /*effect*/) const { return ""; }
    // Puts a rune back into the inventory, and stores the inventory.
    void AddRune(RuneEffect /*effect*/, Tier /*tier*/) {}
    void Save() {}
};

}  // namespace yr
