#pragma once
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Paints the button and counter icons by name: gold, gem, heart, gear, upgrade, shops,
// library, close, play, ad, box, wheel, calendar, trophy, vault, rune, boost, delete, lock,
// star.
class IconArt {
  public:
    static constexpr int kSize = 64;

    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // An empty buffer for an unknown name.
    static PixelBuffer Draw(const std::string& name, int size = kSize);
};

}  // namespace yr
