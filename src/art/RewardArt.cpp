/*
 * Paints a fixed set of named pictures for the reward screens and the tutorial. A table pairs each
 * name with a painter function and a default side, and both the name list and the drawing call
 * read from it, so a new picture needs only a painter and a table row. Painters add shapes to a
 * sketch from back to front at fractions of the picture's side, and the sketch is rendered into
 * the pixel buffer at the end.
 */
#include "art/RewardArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/art/Sketch.h"

namespace yr {
namespace {

constexpr float kPi = 3.14159265f;

Paint Solid(uint32_t rgb) {
    return Paint::Solid(Color::FromHex(rgb));
}

// A point at `radius` from the centre, `degrees` clockwise from the top.
Vec2 Around(const Sketch& s, float degrees, float radius) {
    // Y grows downwards, so subtracting the cosine puts 0 degrees at the top; 90 degrees lands to
    // the right of the centre and -90 to the left.
    const float a = degrees * kPi / 180.0f;
    return s.P(0.5f + radius * std::sin(a), 0.5f - radius * std::cos(a));
}

void Wheel(Sketch& s) {
    static const uint32_t kColours[] = {0xE0533E, 0xF2B23A, 0x4FAE5A, 0x3B8ED0,
                                        0x9A5BC8, 0xE07A3E, 0x2FA6A0, 0xC8405E};
    // The rim and its dark outline stay inside the picture, so that a turning wheel shows
    // its whole rim rather than a square's corners cutting it.
    s.Circle(0.5f, 0.5f, 0.46f, Solid(0x6B4226));
    for (int i = 0; i < 8; ++i) {
        std::vector<Vec2> pts{s.P(0.5f, 0.5f)};
        // The minus sign makes the sectors run anticlockwise: sector 2 is centred at -90 degrees,
        // on the left, and spans -112.5 to -67.5. Nine points along that arc make its outer edge
        // look round.
        const float centre = -45.0f * static_cast<float>(i);
        for (int k = 0; k <= 8; ++k)
            pts.push_back(Around(s, centre - 22.5f + 45.0f * static_cast<float>(k) / 8, 0.42f));
        s.Add(Shape::Polygon(std::move(pts)), Solid(kColours[i]), false);
    }
    // The dividers wait until all sectors are down; drawn in the first loop, each would be half
    // covered by the next sector. Divider i lies on the edge between sectors i and i + 1, and
    // divider 7 closes the ring at sector 0.
    for (int i = 0; i < 8; ++i) {
        const Vec2 a = s.P(0.5f, 0.5f);
        const Vec2 b = Around(s, -45.0f * static_cast<float>(i) - 22.5f, 0.43f);
        s.Add(Shape::Capsule(a, b, s.L(0.008f)), Solid(0xFFF1D0), false);
        // The peg reaches from 0.422 to 0.458, which keeps it on the bare rim between the sectors'
        // edge at 0.42 and the rim's at 0.46.
        const Vec2 peg = Around(s, -45.0f * static_cast<float>(i) - 22.5f, 0.44f);
        s.Add(Shape::Circle(peg, s.L(0.018f)), Solid(0xFFE27A), false);
    }
    // The hub goes on last to cover the point where the dividers meet.
    s.Circle(0.5f, 0.5f, 0.09f,
             Paint::Linear(Color::FromHex(0xFFE27A), s.P(0.5f, 0.42f), Color::FromHex(0xB7741A),
                           s.P(0.5f, 0.58f)));
}

// The tip is at the bottom, so the pointer aims down at the sector on top of the wheel.
void Pointer(Sketch& s) {
    s.Poly({{0.2f, 0.1f}, {0.8f, 0.1f}, {0.5f, 0.92f}},
           Paint::Linear(Color::FromHex(0xFFF1B0), s.P(0.5f, 0.1f), Color::FromHex(0xC9871E),
                         s.P(0.5f, 0.9f)),
           0.04f);
    s.Circle(0.5f, 0.26f, 0.1f, Solid(0x8A5A33), false);
}

void Check(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f, Solid(0x3FA34D));
    s.Capsule(0.28f, 0.52f, 0.44f, 0.68f, 0.06f, Solid(0xFFFFFF), false);
    // Starts where the short stroke ends, at (0.44, 0.68), so the two join in a corner.
    s.Capsule(0.44f, 0.68f, 0.74f, 0.34f, 0.06f, Solid(0xFFFFFF), false);
}

void Fill(Sketch& s) {
    static const uint32_t kColours[] = {0xE0533E, 0x3B8ED0, 0x4FAE5A, 0xF2B23A};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row, so i = 2 is the lower left
        // cell.
        const float x = i % 2 == 0 ? 0.3f : 0.7f;
        const float y = i / 2 == 0 ? 0.3f : 0.7f;
        s.Add(Shape::Box(s.P(x, y), {s.L(0.17f), s.L(0.17f)}, s.L(0.04f)), Solid(0x4A3A30));
        s.Circle(x, y, 0.1f, Solid(kColours[i]), false);
    }
}

void Double(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f,
             Paint::Linear(Color::FromHex(0xFFE27A), s.P(0.5f, 0.1f), Color::FromHex(0xC9871E),
                           s.P(0.5f, 0.9f)));
    // "x2": a cross and a two drawn with capsules
    Paint ink = Solid(0x5A3A10);
    s.Capsule(0.24f, 0.42f, 0.4f, 0.62f, 0.035f, ink, false);
    s.Capsule(0.24f, 0.62f, 0.4f, 0.42f, 0.035f, ink, false);
    // The four strokes of the two each start where the last one ended: top, right side, diagonal,
    // base.
    s.Capsule(0.5f, 0.36f, 0.7f, 0.36f, 0.035f, ink, false);
    s.Capsule(0.7f, 0.36f, 0.7f, 0.5f, 0.035f, ink, false);
    s.Capsule(0.7f, 0.5f, 0.5f, 0.66f, 0.035f, ink, false);
    s.Capsule(0.5f, 0.66f, 0.72f, 0.66f, 0.035f, ink, false);
}

void Hand(Sketch& s) {
    // One gradient laid across the picture serves the fingers, palm and thumb, so the shading runs
    // on from one part to the next.
    Paint skin = Paint::Linear(Color::FromHex(0xFFE0C0), s.P(0.3f, 0.3f), Color::FromHex(0xE0A878),
                               s.P(0.7f, 0.9f));
    s.Capsule(0.38f, 0.12f, 0.38f, 0.5f, 0.08f, skin);  // the pointing finger
    s.Add(Shape::Box(s.P(0.52f, 0.68f), {s.L(0.22f), s.L(0.2f)}, s.L(0.1f)), skin);
    s.Capsule(0.52f, 0.5f, 0.52f, 0.6f, 0.07f, skin);
    s.Capsule(0.64f, 0.52f, 0.64f, 0.62f, 0.07f, skin);
    s.Capsule(0.24f, 0.62f, 0.32f, 0.72f, 0.07f, skin);  // the thumb
    s.Add(Shape::Box(s.P(0.54f, 0.92f), {s.L(0.18f), s.L(0.06f)}, s.L(0.02f)), Solid(0x3B8ED0));
}

using Painter = std::function<void(Sketch&)>;

// Built on first use and then shared. The number is the side used when the caller gives no size.
const std::map<std::string, std::pair<Painter, int>>& Table() {
    static const std::map<std::string, std::pair<Painter, int>> table{
        {"wheel", {Wheel, RewardArt::kWheelSize}}, {"pointer", {Pointer, RewardArt::kSize}},
        {"check", {Check, RewardArt::kSize}},      {"fill", {Fill, RewardArt::kSize}},
        {"double", {Double, RewardArt::kSize}},    {"hand", {Hand, RewardArt::kSize}},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& RewardArt::Names() {
    // The map is sorted by key, so the names come out alphabetically, from "check" to "wheel".
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, entry] : Table()) all.push_back(name);
        return all;
    }();
    return names;
}

PixelBuffer RewardArt::Draw(const std::string& name, int size) {
    auto it = Table().find(name);
    if (it == Table().end()) return {};
    // Zero and negative sizes both fall back to the picture's own side.
    const int side = size > 0 ? size : it->second.second;
    PixelBuffer out(side, side);
    Sketch sketch(side, 0.0f);
    it->second.first(sketch);
    // The painter only fills the sketch; this call is what puts the shapes into the buffer.
    sketch.Render(out, Color::FromHex(0x1E1814));
    return out;
}

}  // namespace yr
