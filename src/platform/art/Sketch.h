#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/art/Paint.h"
#include "platform/art/PixelBuffer.h"
#include "platform/art/Shape.h"

namespace yr {

// Collects the parts of one picture in unit coordinates (0 … 1, y down), turned by `angle`
// about the centre, then paints a dark outline around all of them and the parts on top.
class Sketch {
  public:
    Sketch(int size, float angleDegrees);

    Vec2 P(float x, float y) const;
    float L(float v) const { return v * size_; }

    void Add(Shape s, Paint p, bool outlined = true) {
        parts_.push_back({std::move(s), p, outlined});
    }
    void Circle(float x, float y, float r, Paint p, bool outlined = true) {
        Add(Shape::Circle(P(x, y), L(r)), p, outlined);
    }
    void Capsule(float x0, float y0, float x1, float y1, float r, Paint p, bool outlined = true) {
        Add(Shape::Capsule(P(x0, y0), P(x1, y1), L(r)), p, outlined);
    }
    // `round` softens the corners by that many units.
    void Poly(std::initializer_list<std::pair<float, float>> pts, Paint p, float round = 0,
              bool outlined = true);
    // A short bar across the sketch's own x axis (bands on grips and handles).
    void Band(float x, float y, float halfW, float halfH, Paint p) {
        Add(Shape::Capsule(P(x - halfW, y), P(x + halfW, y), L(halfH)), p);
    }
    // Lit from the left along the sketch's x axis.
    Paint Across(Color c, float x0 = 0.4f, float x1 = 0.6f, float y = 0.5f) const {
        return Paint::Linear(Shade(c, 1.35f), P(x0, y), Shade(c, 0.75f), P(x1, y));
    }

    void Render(PixelBuffer& out, Color outline) const;

  private:
    struct Part {
        Shape shape;
        Paint paint;
        bool outlined;
        float round = 0;
    };
    float size_;
    float cos_ = 1, sin_ = 0;
    std::vector<Part> parts_;
};

}  // namespace yr
