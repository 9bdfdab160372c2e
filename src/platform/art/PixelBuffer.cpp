/*
 * Whole-picture operations on the 8-bit RGBA bytes. FillRow paints in place, while the other
 * picture operations build and return a new buffer and leave the source as it was. The byte loops
 * step by four, with red, green and blue at offsets 0 to 2 and alpha at 3. Apart from Resized,
 * which rounds its own blends, results go through ToByte, so values outside 0 … 1 saturate.
 */
#include "platform/art/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace yr {
// The nested macros list n / 255.0f for 0 to 255 in order, so ByteToFloat is a lookup instead of a
// division. Entry 51 is 0.2.
const float PixelBuffer::kByteToFloat[256] = {
#define YR_B4(n) (n) / 255.0f, (n + 1) / 255.0f, (n + 2) / 255.0f, (n + 3) / 255.0f
#define YR_B16(n) YR_B4(n), YR_B4(n + 4), YR_B4(n + 8), YR_B4(n + 12)
#define YR_B64(n) YR_B16(n), YR_B16(n + 16), YR_B16(n + 32), YR_B16(n + 48)
    YR_B64(0), YR_B64(64), YR_B64(128), YR_B64(192)
#undef YR_B64
#undef YR_B16
#undef YR_B4
};

void PixelBuffer::FillRow(int y, Color c) {
    // A buffer of zero width has no bytes, so it must be turned away before the row's address is
    // taken.
    if (y < 0 || y >= height_ || width_ <= 0) return;
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    uint8_t* row = &rgba_[Index(0, y)];
    for (int x = 0; x < width_; ++x) std::copy(px, px + 4, row + x * 4);
}

int PixelBuffer::OpaqueCount() const {
    int n = 0;
    // Starts at the first alpha byte; an alpha of 1 counts as much as 255.
    for (size_t i = 3; i < rgba_.size(); i += 4) n += rgba_[i] > 0;
    return n;
}

PixelBuffer PixelBuffer::Brightened(float amount) const {
    PixelBuffer out = *this;
    for (size_t i = 0; i < out.rgba_.size(); i += 4) {
        for (int k = 0; k < 3; ++k) {
            float v = out.rgba_[i + k] / 255.0f;
            // Moves each channel by a share of its distance to white: 51 is 0.2, and with amount
            // 0.5 it becomes 0.6, which is 153.
            out.rgba_[i + k] = ToByte(v + (1.0f - v) * amount);
        }
    }
    return out;
}

// The column weights are the same on every row, so they are worked out once; the sums are
// the same as the per-pixel ones, term for term.
PixelBuffer PixelBuffer::Resized(int width, int height) const {
    // Also keeps the clamps below valid, since an empty source would give them an upper bound of
    // -1.
    if (Empty() || width <= 0 || height <= 0) return {};
    PixelBuffer out(width, height);
    struct Column {
        size_t i0, i1;  // byte offsets of the two source pixels in a row
        float fx;
    };
    std::vector<Column> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        // Maps pixel centres to pixel centres: from 4 pixels to 2, x = 0 lands at 0.5, halfway
        // between source pixels 0 and 1. The clamp repeats the border pixels when enlarging.
        float sx = std::clamp((x + 0.5f) * width_ / width - 0.5f, 0.0f, width_ - 1.0f);
        int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, width_ - 1);
        columns[static_cast<size_t>(x)] = {static_cast<size_t>(x0) * 4, static_cast<size_t>(x1) * 4,
                                           sx - x0};
    }
    for (int y = 0; y < height; ++y) {
        float sy = std::clamp((y + 0.5f) * height_ / height - 0.5f, 0.0f, height_ - 1.0f);
        int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, height_ - 1);
        float fy = sy - y0;
        const uint8_t* r0 = &rgba_[Index(0, y0)];
        const uint8_t* r1 = &rgba_[Index(0, y1)];
        uint8_t* o = &out.rgba_[out.Index(0, y)];
        for (const Column& c : columns) {
            float fx = c.fx;
            for (int k = 0; k < 4; ++k) {
                float top = r0[c.i0 + k] * (1 - fx) + r0[c.i1 + k] * fx;
                float bottom = r1[c.i0 + k] * (1 - fx) + r1[c.i1 + k] * fx;
                *o++ = static_cast<uint8_t>(top * (1 - fy) + bottom * fy + 0.5f);
            }
        }
    }
    return out;
}

PixelBuffer PixelBuffer::Faded(float alpha) const {
    PixelBuffer out = *this;
    // Touches alpha bytes only: 128 with alpha 0.5 becomes 64.
    for (size_t i = 3; i < out.rgba_.size(); i += 4)
        out.rgba_[i] = ToByte(out.rgba_[i] / 255.0f * alpha);
    return out;
}

PixelBuffer PixelBuffer::Greyed() const {
    PixelBuffer out = *this;
    for (size_t i = 0; i < out.rgba_.size(); i += 4) {
        float lum =
            (0.299f * out.rgba_[i] + 0.587f * out.rgba_[i + 1] + 0.114f * out.rgba_[i + 2]) /
            255.0f;
        // Squeezes brightness into 0.25 … 0.85, so black turns into 64 and white into 217.
        uint8_t g = ToByte(0.25f + lum * 0.6f);
        out.rgba_[i] = out.rgba_[i + 1] = out.rgba_[i + 2] = g;
    }
    return out;
}

}  // namespace yr
