#pragma once
#include <string>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Paints the three rune symbols ("earnings": a stack of coins, "haste": an hourglass,
// "fortune": a four-leaf clover) in dark greys on a light stone, all grey so that the tier
// colour the renderer multiplies in shows through.
class RuneArt {
  public:
    static constexpr int kSize = 64;
    static bool Has(const std::string& effect);
    static PixelBuffer Draw(const std::string& effect, int size = kSize);  // empty when unknown
};

}  // namespace yr
