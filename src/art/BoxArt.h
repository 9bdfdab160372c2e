#pragma once
#include "platform/art/PixelBuffer.h"

namespace yr {

// Paints the closed lucky box of each tier (0 Common … 4 Legendary): a chest whose wood,
// bands and gem grow richer with the tier.
class BoxArt {
  public:
    static constexpr int kSize = 128;
    static constexpr int kTiers = 5;
    static PixelBuffer Draw(int tier, int size = kSize);  // empty outside 0 … 4
};

}  // namespace yr
