#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/Rune.h"

namespace yr {

// The colours of the five rune tiers, shared by every rune display (tiles, badges, names).
class ColourHelper : public Component, public SceneInstance<ColourHelper> {
  public:
    void Awake() override { RegisterInstance(this); }

    // The tier's colour; a value outside the five tiers gives the Common colour.
    Color GetTierColour(Tier tier) const;

    Color commonColour = Color::FromHex(0xD8D4CC);
    Color uncommonColour = Color::FromHex(0x64EF88);
    Color rareColour = Color::FromHex(0x74A6DA);
    Color epicColour = Color::FromHex(0x9956FF);
    Color legendaryColour = Color::FromHex(0xEA9100);
};

}  // namespace yr
