#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace yr {

// A picture in memory: width × height pixels of 8-bit RGBA, rows top to bottom, not
// premultiplied. The art generators paint into it; the window turns it into a texture.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height) : width_(width), height_(height), rgba_(Bytes(), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const uint8_t* Data() const { return rgba_.data(); }
    const std::vector<uint8_t>& Bytes8() const { return rgba_; }
    int Pitch() const { return width_ * 4; }

    Color At(int x, int y) const;
    uint8_t AlphaAt(int x, int y) const { return rgba_[Index(x, y) + 3]; }
    void Set(int x, int y, Color c);
    // Paints c over the pixel with the given coverage (0 … 1), source over.
    void Blend(int x, int y, Color c, float coverage);

    // Number of pixels with any opacity.
    int OpaqueCount() const;
    // The same picture made brighter towards white by `amount` (0 … 1); alpha kept.
    PixelBuffer Brightened(float amount) const;
    // A desaturated, slightly lighter copy (previews, disabled controls).
    PixelBuffer Greyed() const;
    // The picture stretched to another size, bilinear (for soft pictures such as walls).
    PixelBuffer Resized(int width, int height) const;
    // The same picture with its opacity multiplied by `alpha`.
    PixelBuffer Faded(float alpha) const;

    bool operator==(const PixelBuffer&) const = default;

  private:
    size_t Bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace yr
