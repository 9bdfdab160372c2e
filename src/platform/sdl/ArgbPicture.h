#pragma once
#include <cstdint>
#include <vector>

#include "platform/art/PixelBuffer.h"

namespace yr {

// A picture in the byte order its texture takes (ARGB8888), and whether it is opaque all
// over. Made on any thread, so that the pictures of a frame are converted beside each other
// and only the copy into the texture is left to the renderer's thread.
class ArgbPicture {
  public:
    // In the picture's own memory: a wall the size of the window is not held twice.
    static ArgbPicture From(PixelBuffer&& pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return width_ * 4; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    bool Opaque() const { return opaque_; }
    const uint32_t* Data() const { return reinterpret_cast<const uint32_t*>(bytes_.data()); }

  private:
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    std::vector<uint8_t> bytes_;  // one 32-bit pixel in every four bytes (malloc aligns them)
};

}  // namespace yr
