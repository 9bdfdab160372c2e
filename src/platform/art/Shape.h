#pragma once
#include <vector>

#include "platform/Vec2.h"

namespace yr {

// A filled 2-D shape in pixel coordinates, described by its signed distance (negative
// inside), which gives every generated picture smooth, anti-aliased edges.
struct Shape {
    enum class Kind { Circle, Capsule, Polygon, Box, Ring };
    Kind kind = Kind::Circle;
    Vec2 a;           // centre (circle, box, ring) or first end (capsule)
    Vec2 b;           // second end (capsule)
    float r = 0;      // radius (circle, capsule, ring, box corners)
    float width = 0;  // ring width
    Vec2 half;        // box half extent
    std::vector<Vec2> points;

    static Shape Circle(Vec2 c, float radius) { return {Kind::Circle, c, {}, radius, 0, {}, {}}; }
    static Shape Capsule(Vec2 p, Vec2 q, float radius) {
        return {Kind::Capsule, p, q, radius, 0, {}, {}};
    }
    static Shape Polygon(std::vector<Vec2> pts) {
        return {Kind::Polygon, {}, {}, 0, 0, {}, std::move(pts)};
    }
    static Shape Box(Vec2 c, Vec2 halfExtent, float corner = 0) {
        return {Kind::Box, c, {}, corner, 0, halfExtent, {}};
    }
    static Shape Ring(Vec2 c, float radius, float w) {
        return {Kind::Ring, c, {}, radius, w, {}, {}};
    }

    float Distance(Vec2 p) const;
    void Bounds(Vec2& min, Vec2& max) const;
};

}  // namespace yr
