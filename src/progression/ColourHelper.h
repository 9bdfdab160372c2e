#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "board/Rune.h"

namespace yr {

// The colours of the five rune tiers, shared by every rune display (tiles, badges, names).
class ColourHelper : public Component, public SceneInstance<ColourHelper> {
  public:
    void Awake() override { RegisterInstance(this); }

    // The tier's colour; a value outside the five tiers gives the Common colour.
    Color GetTierColour(Tier tier) const;

    Color commonColour = Color::FromHex(0xD8D4CC);
    Color uncommonColour = Color::FromHex(0x62D46A);
    Color rareColour = Color::FromHex(0x4DA6FF);
    Color epicColour = Color::FromHex(0xB767FF);
    Color legendaryColour = Color::FromHex(0xFFA62E);
};

}  // namespace yr
