#pragma once
#include <string>

#include "board/ItemColour.h"
#include "board/ItemType.h"

namespace yr {

// One level of a smithy's item line: its name and its two pictures (normal and the blink frame
// shown while it pays). The pictures are generated from the kind, the colours and the variant.
struct ItemData {
    std::string itemName;
    std::string normalTex;  // texture id
    std::string blinkTex;   // texture id of the blink frame

    // What the picture is generated from.
    ItemType itemType = ItemType::Dagger;
    ItemColour mainColour = ItemColour::White;
    SecondaryColour bandingColour = SecondaryColour::Silver;
    int variant = 0;  // mesh variant of the kind (ItemMeshes::GetMesh)
};

}  // namespace yr
