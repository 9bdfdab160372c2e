/*
 * Answers two questions about a shape: how far a point lies from its edge, in pixels and negative
 * inside, and which rectangle encloses it. Distance picks a formula by kind, leaving segments and
 * polygons to the helpers here. PanelArt turns the result into edge coverage as 0.5 minus the
 * distance, so the values must stay true pixel lengths near the edge.
 */
#include "platform/art/Shape.h"

#include <algorithm>
#include <cmath>

namespace yr {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // Clamping the projection makes the ends round; a segment of zero length is treated as a
    // point.
    float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Fewer than three points enclose nothing, so the answer is far outside.
    if (v.size() < 3) return 1e9f;
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j starts at the last vertex, so the closing edge is tested too.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i];
        Vec2 w = p - v[i];
        float len2 = Dot(e, e);
        float h = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        Vec2 bv = w - e * h;
        // Squared distances are compared, leaving one square root for the end.
        d = std::min(d, Dot(bv, bv));
        // Flips the sign when a ray from p crosses this edge. One comparison includes its end and
        // the other does not, so a vertex shared by two edges is not counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

float Shape::Distance(Vec2 p) const {
    switch (kind) {
        case Kind::Circle:
            return (p - a).Length() - r;
        case Kind::Capsule:
            return SegmentDistance(p, a, b) - r;
        case Kind::Polygon:
            return PolygonDistance(p, points);
        case Kind::Box: {
            // Measures against the box shrunk by r, then takes r off again to round the corners.
            // With half 10, r 2 and p 12 to the right of the centre, qx is 4, qy is -8 and the
            // result is 2.
            float qx = std::fabs(p.x - a.x) - (half.x - r);
            float qy = std::fabs(p.y - a.y) - (half.y - r);
            Vec2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
            return outside.Length() + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Kind::Ring:
            // r is the middle of the band: radius 10 and width 4 cover 8 to 12.
            return std::fabs((p - a).Length() - r) - width / 2;
    }
    return 1e9f;
}

void Shape::Bounds(Vec2& min, Vec2& max) const {
    switch (kind) {
        case Kind::Circle:
            min = {a.x - r, a.y - r};
            max = {a.x + r, a.y + r};
            return;
        case Kind::Ring:
            min = {a.x - r - width, a.y - r - width};
            max = {a.x + r + width, a.y + r + width};
            return;
        case Kind::Capsule:
            min = {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r};
            max = {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
            return;
        case Kind::Box:
            min = a - half;
            max = a + half;
            return;
        case Kind::Polygon:
            // Starting from a real point keeps the origin from stretching the rectangle.
            min = max = points.empty() ? Vec2{} : points[0];
            for (Vec2 q : points) {
                min = {std::min(min.x, q.x), std::min(min.y, q.y)};
                max = {std::max(max.x, q.x), std::max(max.y, q.y)};
            }
            return;
    }
}

}  // namespace yr
