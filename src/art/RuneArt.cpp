/*
 * Paints rune pictures in greys: a stone badge, one of three effect symbols on it and, when the
 * name ends in a tier, that tier's mark in the corner. A name is split into effect and tier,
 * checked, and then drawn in that order, since later shapes cover earlier ones. An unaccepted name
 * gives an empty buffer. Using greys alone leaves the colour to the tint applied to the picture.
 */
#include "art/RuneArt.h"

#include <cmath>

#include "platform/art/Sketch.h"

namespace yr {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = kPi / 2;

// The gradient spans the whole picture rather than one shape, so a shape's shade depends on how
// high it sits.
Paint Grey(Sketch& s, uint32_t top, uint32_t bottom) {
    return Paint::Linear(Color::FromHex(top), s.P(0.5f, 0.1f), Color::FromHex(bottom),
                         s.P(0.5f, 0.9f));
}

// The badge every symbol sits on: a faceted stone.
void Stone(Sketch& s) {
    s.Poly(
        {{0.5f, 0.04f}, {0.9f, 0.26f}, {0.9f, 0.74f}, {0.5f, 0.96f}, {0.1f, 0.74f}, {0.1f, 0.26f}},
        Grey(s, 0xFFFFFF, 0xB4B4B4), 0.04f);
    // The inner face shades the opposite way to the outer one, darker at the top, which makes the
    // edge between them read as a facet.
    s.Poly(
        {{0.5f, 0.14f}, {0.8f, 0.31f}, {0.8f, 0.69f}, {0.5f, 0.86f}, {0.2f, 0.69f}, {0.2f, 0.31f}},
        Grey(s, 0xD0D0D0, 0xF4F4F4), 0.03f, false);
}

void Earnings(Sketch& s) {
    Paint coin = Grey(s, 0x8A8A8A, 0x4A4A4A);
    Paint rim = Paint::Solid(Color::FromHex(0xB8B8B8));
    for (int i = 0; i < 3; ++i) {
        // The coins stack upwards at 0.66, 0.55 and 0.44, each drawn over the one below.
        float y = 0.66f - 0.11f * i;
        s.Capsule(0.32f, y, 0.68f, y, 0.07f, coin);
        s.Capsule(0.36f, y + 0.03f, 0.64f, y + 0.03f, 0.012f, rim, false);
    }
    s.Circle(0.5f, 0.33f, 0.13f, coin);
    s.Capsule(0.5f, 0.27f, 0.5f, 0.39f, 0.025f, rim, false);
}

void Haste(Sketch& s) {
    Paint glass = Grey(s, 0x9A9A9A, 0x5A5A5A);
    Paint frame = Paint::Solid(Color::FromHex(0x3C3C3C));
    s.Capsule(0.32f, 0.24f, 0.68f, 0.24f, 0.04f, frame);
    s.Capsule(0.32f, 0.76f, 0.68f, 0.76f, 0.04f, frame);
    // The outline narrows to 0.48 to 0.52 at half height, forming the waist of the hourglass.
    s.Poly({{0.36f, 0.28f},
            {0.64f, 0.28f},
            {0.52f, 0.5f},
            {0.64f, 0.72f},
            {0.36f, 0.72f},
            {0.48f, 0.5f}},
           glass, 0.01f);
    Paint sand = Paint::Solid(Color::FromHex(0xE8E8E8));
    // Both heaps of sand stay inside the glass outline: the upper one points down to the waist,
    // the lower one rests on its wide side.
    s.Poly({{0.42f, 0.34f}, {0.58f, 0.34f}, {0.5f, 0.46f}}, sand, 0, false);
    s.Poly({{0.5f, 0.58f}, {0.6f, 0.7f}, {0.4f, 0.7f}}, sand, 0, false);
}

void Fortune(Sketch& s) {
    Paint leaf = Grey(s, 0x8C8C8C, 0x4C4C4C);
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the leaves on the diagonals. Their centres are about 0.18
        // apart with a radius of 0.12, so neighbours overlap and leave no gap.
        float a = 3.14159265f / 4 + i * 3.14159265f / 2;
        s.Circle(0.5f + 0.13f * std::cos(a), 0.47f + 0.13f * std::sin(a), 0.12f, leaf);
    }
    s.Capsule(0.5f, 0.5f, 0.58f, 0.78f, 0.025f, Paint::Solid(Color::FromHex(0x3A3A3A)));
    // Drawn last to hide the stem's upper end and the place where the leaves meet.
    s.Circle(0.5f, 0.47f, 0.05f, Paint::Solid(Color::FromHex(0xC8C8C8)), false);
}

// The tier's own shape in the stone's top left corner, dark on a white rim: a circle, a
// triangle, a square, a diamond, a star from Common to Legendary. The tint colours the rim,
// the shape stays dark, so the tier reads without its colour.
void TierMark(Sketch& s, int tier) {
    // With a radius of 0.2 the white disc stops 0.01 short of the picture's left and top edges.
    // The shapes below must fit on it; the farthest corner, the triangle's, is about 0.16 from the
    // centre.
    constexpr float x = 0.21f, y = 0.21f;
    s.Circle(x, y, 0.2f, Paint::Solid(Color::White()));
    Paint mark = Paint::Solid(Color::FromHex(0x202020));
    switch (tier) {
        case 0:
            s.Circle(x, y, 0.1f, mark, false);
            break;
        case 1:
            s.Poly({{x, y - 0.13f}, {x + 0.13f, y + 0.095f}, {x - 0.13f, y + 0.095f}}, mark, 0,
                   false);
            break;
        case 2:
            s.Poly({{x - 0.1f, y - 0.1f},
                    {x + 0.1f, y - 0.1f},
                    {x + 0.1f, y + 0.1f},
                    {x - 0.1f, y + 0.1f}},
                   mark, 0, false);
            break;
        case 3:
            s.Poly({{x, y - 0.14f}, {x + 0.115f, y}, {x, y + 0.14f}, {x - 0.115f, y}}, mark, 0,
                   false);
            break;
        default: {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, starting at the top, alternate between the outer
                // and inner radius to give five spikes. Point 0 is at (0.21, 0.065).
                const float a = -kHalfPi + i * kPi / 5;
                const float r = i % 2 == 0 ? 0.145f : 0.065f;
                star.push_back(s.P(x + r * std::cos(a), y + r * std::sin(a)));
            }
            s.Add(Shape::Polygon(std::move(star)), mark, false);
            break;
        }
    }
}

// "earnings" or "earnings/3": the effect, and the tier when one is given.
bool Split(const std::string& name, std::string& effect, int& tier) {
    // Without a slash, substr takes the whole name and the tier stays -1, meaning no mark.
    const size_t slash = name.find('/');
    effect = name.substr(0, slash);
    tier = -1;
    if (slash == std::string::npos) return true;
    const std::string rest = name.substr(slash + 1);
    // Exactly one digit from 0 to 4 may follow the first slash, so "earnings/", "earnings/5" and
    // "earnings/3/2" are all refused.
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '4') return false;
    tier = rest[0] - '0';
    return true;
}

}  // namespace

// Both halves must hold: "haste/7" fails on its tier, and an unknown effect fails even with a
// valid one.
bool RuneArt::Has(const std::string& name) {
    std::string effect;
    int tier = -1;
    return Split(name, effect, tier) &&
           (effect == "earnings" || effect == "haste" || effect == "fortune");
}

PixelBuffer RuneArt::Draw(const std::string& name, int size) {
    if (!Has(name)) return {};
    std::string effect;
    int tier = -1;
    // Has accepted the name above, so this split succeeds and exactly one of the effect tests
    // below matches.
    Split(name, effect, tier);
    PixelBuffer out(size, size);
    Sketch sketch(size, 0.0f);
    Stone(sketch);
    if (effect == "earnings") Earnings(sketch);
    if (effect == "haste") Haste(sketch);
    if (effect == "fortune") Fortune(sketch);
    // The mark comes after the symbol so that nothing covers it.
    if (tier >= 0) TierMark(sketch, tier);
    sketch.Render(out, Color::FromHex(0x2A2A2A));
    return out;
}

}  // namespace yr
