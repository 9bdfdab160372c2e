#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/art/PixelBuffer.h"

namespace yr {

// A rounded panel as a picture: a rim, a fill and a lit top band. The software renderer
// copies such pictures much faster than it fills shapes with blending.
struct PanelLook {
    int width = 0;
    int height = 0;
    float radius = 0;
    float rim = 0;  // 0: no rim
    Color fill;
    Color rimColour;
    float shine = 0;  // opacity of the white top band

    std::string Key() const;
};

class PanelArt {
  public:
    static PixelBuffer Draw(const PanelLook& look);
};

}  // namespace yr
