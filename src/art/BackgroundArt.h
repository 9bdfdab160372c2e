#pragma once
#include "platform/art/PixelBuffer.h"

namespace yr {

// Paints a smithy's back wall: bricks, a plank floor and the forge's glow, in a colour theme
// per smithy (warm brick, cold stone, arcane violet, then shifted variants).
class BackgroundArt {
  public:
    static constexpr int kWidth = 270;  // the first frame's, at half the canvas, stretched
    static constexpr int kHeight = 480;

    static PixelBuffer Draw(int theme, int width = kWidth, int height = kHeight);
};

}  // namespace yr
