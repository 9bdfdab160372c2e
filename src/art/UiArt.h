#pragma once
#include <string>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Plain shapes the screens tint and place: "slot" (a board tile), "glow" (soft white glow),
// "ring" (a marker ring), "circle" (a filled disc), "badge" (a red notice dot), "cross" (a red
// cross over a control that is off).
class UiArt {
  public:
    static constexpr int kSize = 96;
    static bool Has(const std::string& name);
    static PixelBuffer Draw(const std::string& name, int size = kSize);  // empty when unknown
};

}  // namespace yr
