#include "board/TreatDisplay.h"

#include "platform/Image.h"

namespace yr {

void TreatDisplay::Replace(const std::string& newTexture, Color newColour) {
    texture = newTexture;
    colour = newColour;
    if (!meshRenderer) meshRenderer = GetComponent<Image>();
    // Every image holds its own material parameters, so tinting this badge in place is the
    // copy: no other badge shares them.
    if (meshRenderer) GetReplacement(*meshRenderer, newTexture, newColour);
}

}  // namespace yr
