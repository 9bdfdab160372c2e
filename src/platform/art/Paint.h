#pragma once
#include "platform/Color.h"
#include "platform/Vec2.h"

namespace yr {

// How a shape is filled: one colour, or a linear blend between two points.
struct Paint {
    Color a;
    Color b;
    Vec2 from;
    Vec2 to;
    bool gradient = false;

    static Paint Solid(Color c) { return {c, c, {}, {}, false}; }
    static Paint Linear(Color ca, Vec2 pa, Color cb, Vec2 pb) { return {ca, cb, pa, pb, true}; }

    Color At(Vec2 p) const {
        if (!gradient) return a;
        Vec2 d = to - from;
        float len2 = d.x * d.x + d.y * d.y;
        float t = len2 > 0 ? Clamp01(((p.x - from.x) * d.x + (p.y - from.y) * d.y) / len2) : 0.0f;
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }
};

// Colour helpers shared by the generators.
inline Color Shade(Color c, float f) {
    auto k = [f](float v) { return f >= 1 ? v + (1 - v) * (f - 1) : v * f; };
    return {Clamp01(k(c.r)), Clamp01(k(c.g)), Clamp01(k(c.b)), c.a};
}
inline Color Mix(Color x, Color y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

}  // namespace yr
