#pragma once
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Paints the pictures of the reward screens and the tutorial by name: wheel (eight sectors,
// sector i centred i × 45 degrees anticlockwise from the top, so that turning the picture by
// i × 45 degrees brings it under the pointer), pointer, check, fill, double, hand.
class RewardArt {
  public:
    static constexpr int kSize = 64;
    static constexpr int kWheelSize = 256;

    static const std::vector<std::string>& Names();
    // An empty buffer for an unknown name; size 0 gives the picture's own size.
    static PixelBuffer Draw(const std::string& name, int size = 0);
};

}  // namespace yr
