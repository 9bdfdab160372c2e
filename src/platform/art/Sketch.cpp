/*
 * Turns unit coordinates into rotated pixel positions, gathers shapes in parts_ and paints them in
 * the order they were added.
 */
#include "platform/art/Sketch.h"

#include <algorithm>
#include <cmath>

#include "platform/art/Painter.h"

namespace yr {

Sketch::Sketch(int size, float angleDegrees) : size_(static_cast<float>(size)) {
    float a = angleDegrees * 3.14159265f / 180.0f;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
}

Vec2 Sketch::P(float x, float y) const {
    float dx = x - 0.5f, dy = y - 0.5f;
    // Rotates about the centre before scaling; at 90 degrees (1, 0.5) becomes (0.5, 1).
    return Vec2{0.5f + dx * cos_ - dy * sin_, 0.5f + dx * sin_ + dy * cos_} * size_;
}

void Sketch::Poly(std::initializer_list<std::pair<float, float>> pts, Paint p, float round,
                  bool outlined) {
    std::vector<Vec2> v;
    for (auto [x, y] : pts) v.push_back(P(x, y));
    parts_.push_back({Shape::Polygon(std::move(v)), p, outlined, L(round)});
}

void Sketch::Render(PixelBuffer& out, Color outline) const {
    Painter painter(out);
    // Below about 54 pixels the 1.5 pixel minimum applies.
    float w = std::max(1.5f, size_ * 0.028f);
    // All outlines go first, so none covers a neighbouring part's fill.
    for (auto& part : parts_)
        if (part.outlined) painter.Fill(part.shape, Paint::Solid(outline), part.round + w);
    for (auto& part : parts_) painter.Fill(part.shape, part.paint, part.round);
}

}  // namespace yr
