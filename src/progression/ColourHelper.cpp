/*
 * Picks the colour field for a rune tier; Common has no case of its own and shares the default
 * with out-of-range values.
 */
#include "progression/ColourHelper.h"

namespace yr {

Color ColourHelper::GetTierColour(Tier tier) const {
    switch (tier) {
        case Tier::Uncommon:
            return uncommonColour;
        case Tier::Rare:
            return rareColour;
        case Tier::Epic:
            return epicColour;
        case Tier::Legendary:
            return legendaryColour;
        default:
            return commonColour;
    }
}

}  // namespace yr
