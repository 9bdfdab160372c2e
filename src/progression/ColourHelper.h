#pragma once
#include "board/Rune.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

// The colours of the five rune tiers, shared by every rune display (tiles, badges, names).
class ColourHelper : public Component, public SceneInstance<ColourHelper> {
  public:
    void Awake() override { RegisterInstance(this); }

    // The tier's colour; a value outside the five tiers gives the Common colour.
    Color GetTierColour(Tier tier) const;

    Color commonColour = Color::FromHex(0xD8D4CC);
    Color uncommonColour = Color::FromHex(0x68F67F);
    Color rareColour = Color::FromHex(0x66B5FF);
    Color epicColour = Color::FromHex(0x9755F6);
    Color legendaryColour = Color::FromHex(0xEC8B00);
};

}  // namespace yr
