#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/Rune.h"

namespace yr {

// The colours of the rune tiers, shared by every rune display. Only the lookup the board
// slots use exists so far; it is not placed in the scene yet.
class ColourHelper : public Component, public SceneInstance<ColourHelper> {
  public:
    void Awake() override { RegisterInstance(this); }

    Color GetTierColour(Tier /*tier*/) const { return Color::White(); }
};

}  // namespace yr
