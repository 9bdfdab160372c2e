#pragma once
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// The house adverts' clips, painted from the game's own item pictures: "forge-run" (an item
// forged up its line, tier by tier) and "anvil-drop" (a hammer striking sparks).
class HouseClips {
  public:
    static constexpr int kSize = 160;
    static constexpr int kFrames = 30;
    static constexpr int kDelayCs = 10;
    static const std::vector<std::string>& Names();
    static std::vector<PixelBuffer> Paint(const std::string& name);
};

}  // namespace yr
