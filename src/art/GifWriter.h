#pragma once
#include <string>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// Writes pictures of one size as a looping animated GIF with one table of the 256 colours
// the frames use most: small enough for the house adverts' clips, read by every decoder.
class GifWriter {
  public:
    // `delayCs` is each frame's time in hundredths of a second.
    static std::string Encode(const std::vector<PixelBuffer>& frames, int delayCs);
};

}  // namespace yr
