/*
 * Looks up a rune effect's strength by tier and turns it into a translated sentence; the tier path
 * and the free-magnitude path share GetCustomDescription, so both format numbers alike.
 */
#include "progression/RuneTemplate.h"

#include <charconv>
#include <cstdlib>

#include "platform/FloatChars.h"
#include "platform/lang/Translator.h"
#include "progression/UpgradeSlot.h"

namespace yr {

float RuneTemplate::GetEffectAtTier(Tier tier) const {
    const int index = static_cast<int>(tier);
    // Content may list fewer magnitudes than there are tiers; the absent ones read as 0.
    if (index < 0 || index >= static_cast<int>(effectMagnitudes.size())) return 0.0f;
    return effectMagnitudes[static_cast<size_t>(index)];
}

std::string RuneTemplate::GetDescrptionAtTier(Tier tier) const {
    return GetCustomDescription(GetEffectAtTier(tier));
}

std::string RuneTemplate::GetCustomDescription(float magnitude) const {
    // The float's shortest digits, so that 2.4 reads "2.4" and not 2.40000009536743.
    char digits[32];
    // One byte is held back for the terminator that strtod needs.
    auto end = ToChars(digits, digits + sizeof digits - 1, magnitude).ptr;
    *end = '\0';
    return Translator::Shown(
        UpgradeSlot::FillFormat(Tr(descriptionFormat), std::strtod(digits, nullptr)));
}

}  // namespace yr
