#pragma once
#include <string>
#include <vector>

#include "board/Rune.h"

namespace yr {

// What one rune effect is called, which symbol it shows and how strong it is at each tier.
// Content, one per effect; its texts are English, and its descriptions come in the player's
// language.
struct RuneTemplate {
    RuneEffect runeEffect = RuneEffect::Earnings;
    std::string sprite;                   // the symbol's sprite id
    std::vector<float> effectMagnitudes;  // per cent, indexed by tier
    std::string name;
    std::string descriptionFormat;  // one placeholder for a magnitude: "+{0}% income"

    // The magnitude at a tier, 0 for a tier the table does not reach.
    float GetEffectAtTier(Tier tier) const;
    std::string GetDescrptionAtTier(Tier tier) const;
    std::string GetCustomDescription(float magnitude) const;
};

}  // namespace yr
