#pragma once
#include <algorithm>

#include "platform/art/Paint.h"
#include "platform/art/PixelBuffer.h"
#include "platform/art/Shape.h"

namespace yr {

// Paints shapes, glows and gradients into a pixel buffer with anti-aliased edges.
class Painter {
  public:
    explicit Painter(PixelBuffer& target) : target_(target), rowEnd_(target.Height()) {}
    // Paints only rows [rowBegin, rowEnd): bands of one picture can be painted side by side.
    Painter(PixelBuffer& target, int rowBegin, int rowEnd)
        : target_(target),
          rowBegin_(std::max(0, rowBegin)),
          rowEnd_(std::min(target.Height(), rowEnd)) {}

    // `grow` widens the shape by that many pixels (outlines are the same shape grown).
    void Fill(const Shape& shape, const Paint& paint, float grow = 0.0f);
    // A soft round glow fading from `c` at the centre to nothing at radius r.
    void Glow(Vec2 centre, float r, Color c);
    // The whole buffer, top colour to bottom colour.
    void VerticalGradient(Color top, Color bottom);

  private:
    PixelBuffer& target_;
    int rowBegin_ = 0, rowEnd_ = 0;
};

}  // namespace yr
