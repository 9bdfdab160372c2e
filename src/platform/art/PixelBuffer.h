#pragma once
#include <algorithm>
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

    Color At(int x, int y) const {
        const uint8_t* p = &rgba_[Index(x, y)];
        return {ByteToFloat(p[0]), ByteToFloat(p[1]), ByteToFloat(p[2]), ByteToFloat(p[3])};
    }
    uint8_t AlphaAt(int x, int y) const { return rgba_[Index(x, y) + 3]; }
    void Set(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &rgba_[Index(x, y)];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    // Paints c over the pixel with the given coverage (0 … 1), source over.
    void Blend(int x, int y, Color c, float coverage) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
        if (sa <= 0.0f) return;
        Color d = At(x, y);
        float outA = sa + d.a * (1.0f - sa);
        if (outA <= 0.0f) return;
        auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
        Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
    }
    // The same colour on every pixel of row y.
    void FillRow(int y, Color c);

    // A channel value 0 … 1 as a byte, rounded half away from zero (as lround does, without
    // the library call: painting calls this for every channel of every pixel).
    static uint8_t ToByte(float v) {
        float x = std::clamp(v, 0.0f, 1.0f) * 255;
        int whole = static_cast<int>(x);
        return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    }
    static float ByteToFloat(uint8_t b) { return kByteToFloat[b]; }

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

    // Gives up its bytes (RGBA rows) and is left empty: for a picture turned into another form
    // in the same memory.
    std::vector<uint8_t> TakeBytes() && {
        width_ = height_ = 0;
        return std::move(rgba_);
    }

  private:
    static const float kByteToFloat[256];  // b / 255.0f
    size_t Bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace yr
