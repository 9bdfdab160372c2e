#pragma once
#include "board/ItemColour.h"
#include "platform/Color.h"

namespace yr {

// One entry of the main-colour table.
struct ItemColourWrapper {
    ItemColour colourID = ItemColour::Red;
    Color mainColour;
    Color detailColour;
    Color glowColour;
    float mainValue = 0.0f;
};

// One entry of the banding-colour table.
struct SecondaryColourWrapper {
    SecondaryColour colourID = SecondaryColour::Gold;
    Color colour;
    float bandingValue = 0.0f;
};

// The six shader inputs that tint an item picture, as a main and a banding colour give them.
struct ColourProfile {
    Color mainColour;
    Color detailColour;
    Color bandingColour;
    Color glowColour;
    float bandingValue = 0.0f;
    float mainValue = 0.0f;

    ColourProfile() = default;
    ColourProfile(Color main, Color detail, Color banding, Color glow, float bandingV, float mainV)
        : mainColour(main),
          detailColour(detail),
          bandingColour(banding),
          glowColour(glow),
          bandingValue(bandingV),
          mainValue(mainV) {}

    bool operator==(const ColourProfile&) const = default;
};

}  // namespace yr
