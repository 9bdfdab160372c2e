#pragma once
#include "platform/art/Paint.h"
#include "platform/art/PixelBuffer.h"
#include "platform/art/Shape.h"

namespace yr {

// Paints shapes, glows and gradients into a pixel buffer with anti-aliased edges.
class Painter {
  public:
    explicit Painter(PixelBuffer& target) : target_(target) {}

    // `grow` widens the shape by that many pixels (outlines are the same shape grown).
    void Fill(const Shape& shape, const Paint& paint, float grow = 0.0f);
    // A soft round glow fading from `c` at the centre to nothing at radius r.
    void Glow(Vec2 centre, float r, Color c);
    // The whole buffer, top colour to bottom colour.
    void VerticalGradient(Color top, Color bottom);

  private:
    PixelBuffer& target_;
};

}  // namespace yr
