#include "platform/art/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace yr {
namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

Color PixelBuffer::At(int x, int y) const {
    size_t i = Index(x, y);
    return {rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f};
}

void PixelBuffer::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = Index(x, y);
    rgba_[i] = ToByte(c.r);
    rgba_[i + 1] = ToByte(c.g);
    rgba_[i + 2] = ToByte(c.b);
    rgba_[i + 3] = ToByte(c.a);
}

void PixelBuffer::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Color d = At(x, y);
    float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) return;
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

int PixelBuffer::OpaqueCount() const {
    int n = 0;
    for (size_t i = 3; i < rgba_.size(); i += 4) n += rgba_[i] > 0;
    return n;
}

PixelBuffer PixelBuffer::Brightened(float amount) const {
    PixelBuffer out = *this;
    for (size_t i = 0; i < out.rgba_.size(); i += 4) {
        for (int k = 0; k < 3; ++k) {
            float v = out.rgba_[i + k] / 255.0f;
            out.rgba_[i + k] = ToByte(v + (1.0f - v) * amount);
        }
    }
    return out;
}

PixelBuffer PixelBuffer::Resized(int width, int height) const {
    if (Empty() || width <= 0 || height <= 0) return {};
    PixelBuffer out(width, height);
    for (int y = 0; y < height; ++y) {
        float sy = std::clamp((y + 0.5f) * height_ / height - 0.5f, 0.0f, height_ - 1.0f);
        int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, height_ - 1);
        float fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            float sx = std::clamp((x + 0.5f) * width_ / width - 0.5f, 0.0f, width_ - 1.0f);
            int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, width_ - 1);
            float fx = sx - x0;
            for (int k = 0; k < 4; ++k) {
                float top = rgba_[Index(x0, y0) + k] * (1 - fx) + rgba_[Index(x1, y0) + k] * fx;
                float bottom = rgba_[Index(x0, y1) + k] * (1 - fx) + rgba_[Index(x1, y1) + k] * fx;
                out.rgba_[out.Index(x, y) + k] =
                    static_cast<uint8_t>(top * (1 - fy) + bottom * fy + 0.5f);
            }
        }
    }
    return out;
}

PixelBuffer PixelBuffer::Faded(float alpha) const {
    PixelBuffer out = *this;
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
        uint8_t g = ToByte(0.25f + lum * 0.6f);
        out.rgba_[i] = out.rgba_[i + 1] = out.rgba_[i + 2] = g;
    }
    return out;
}

}  // namespace yr
