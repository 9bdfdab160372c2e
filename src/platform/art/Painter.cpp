/*
 * Draws shapes, glows and gradients into the target pixel by pixel. Each drawing call keeps to the
 * rows from rowBegin_ up to, but not including, rowEnd_. Colours and distances come from
 * whole-picture coordinates, so bands painted separately join without a seam.
 */
#include "platform/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace yr {

void Painter::Fill(const Shape& shape, const Paint& paint, float grow) {
    Vec2 lo, hi;
    shape.Bounds(lo, hi);
    // The extra pixel on each side leaves room for the soft edge.
    int x0 = std::max(0, static_cast<int>(std::floor(lo.x - grow - 1)));
    int y0 = std::max(rowBegin_, static_cast<int>(std::floor(lo.y - grow - 1)));
    int x1 = std::min(target_.Width() - 1, static_cast<int>(std::ceil(hi.x + grow + 1)));
    int y1 = std::min(rowEnd_ - 1, static_cast<int>(std::ceil(hi.y + grow + 1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // The edge fades over one pixel: with grow 0, a distance of -0.5 covers fully, 0
            // covers half and 0.5 nothing.
            float coverage = std::clamp(0.5f - (shape.Distance(p) - grow), 0.0f, 1.0f);
            if (coverage > 0.0f) target_.Blend(x, y, paint.At(p), coverage);
        }
    }
}

void Painter::Glow(Vec2 centre, float r, Color c) {
    int x0 = std::max(0, static_cast<int>(centre.x - r));
    int y0 = std::max(rowBegin_, static_cast<int>(centre.y - r));
    int x1 = std::min(target_.Width() - 1, static_cast<int>(centre.x + r));
    int y1 = std::min(rowEnd_ - 1, static_cast<int>(centre.y + r));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float d = (Vec2{x + 0.5f, y + 0.5f} - centre).Length() / r;
            if (d >= 1.0f) continue;
            // Squared falloff: halfway out the strength is 0.25, not 0.5.
            float k = (1.0f - d) * (1.0f - d);
            target_.Blend(x, y, c, k);
        }
    }
}

// Blends by the row's place in the full height, not in the band; a target one row high takes the
// top colour instead of dividing by zero.
void Painter::VerticalGradient(Color top, Color bottom) {
    int h = target_.Height();
    for (int y = rowBegin_; y < rowEnd_; ++y)
        target_.FillRow(y, Mix(top, bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f));
}

}  // namespace yr
