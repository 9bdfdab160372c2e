/*
 * Keeps one small drawing function per icon and a table from names to these functions. Draw looks
 * the name up, lets the function collect its shapes in a Sketch and then renders the sketch into a
 * new buffer. The functions work in coordinates from 0 to 1 with y growing downward, so one
 * drawing serves any size. Later shapes lie over earlier ones, which makes the order of the calls
 * part of each picture. A new icon needs a function and a table entry; Names and Has follow from
 * the table.
 */
#include "art/IconArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/art/Painter.h"
#include "platform/art/Sketch.h"

namespace yr {
namespace {

constexpr float kPi = 3.14159265f;

Color Hex(uint32_t rgb) {
    return Color::FromHex(rgb);
}
Paint Solid(uint32_t rgb) {
    return Paint::Solid(Hex(rgb));
}
// The gradient is fixed to the picture through s.P, not to the shape it fills. Shapes that share
// one such paint therefore shade as a single body, and the paint belongs to the sketch it was made
// with.
Paint Down(Sketch& s, uint32_t top, uint32_t bottom, float y0 = 0.1f, float y1 = 0.9f) {
    return Paint::Linear(Hex(top), s.P(0.5f, y0), Hex(bottom), s.P(0.5f, y1));
}

void Gold(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.4f, Down(s, 0xFFE27A, 0xC9871E));
    s.Add(Shape::Ring(s.P(0.5f, 0.5f), s.L(0.29f), s.L(0.05f)), Solid(0xB7741A), false);
    s.Capsule(0.5f, 0.33f, 0.5f, 0.67f, 0.06f, Solid(0xFFF1B0), false);
    s.Circle(0.36f, 0.34f, 0.06f, Paint::Solid(Color::White().WithAlpha(0.7f)), false);
}

// The paler facet at the upper left and the darker one at the lower right share the corner (0.5,
// 0.4), which makes the flat outline look cut, with light from the left.
void Gem(Sketch& s) {
    s.Poly({{0.3f, 0.18f}, {0.7f, 0.18f}, {0.9f, 0.4f}, {0.5f, 0.88f}, {0.1f, 0.4f}},
           Down(s, 0x9AF3FF, 0x1E88C8));
    s.Poly({{0.3f, 0.2f}, {0.5f, 0.4f}, {0.12f, 0.4f}}, Solid(0xC9FAFF), 0, false);
    s.Poly({{0.5f, 0.4f}, {0.88f, 0.4f}, {0.5f, 0.85f}}, Solid(0x1774B0), 0, false);
}

void Heart(Sketch& s) {
    // One paint for both circles and the triangle, so no seam shows where they overlap. The
    // circles reach from 0.13 to 0.87, and the triangle's top edge, 0.14 to 0.86, stays just
    // inside them.
    Paint p = Down(s, 0xFF7A8A, 0xC8283E, 0.15f, 0.85f);
    s.Circle(0.33f, 0.36f, 0.2f, p);
    s.Circle(0.67f, 0.36f, 0.2f, p);
    s.Poly({{0.14f, 0.42f}, {0.86f, 0.42f}, {0.5f, 0.86f}}, p, 0.02f);
    s.Circle(0.3f, 0.3f, 0.06f, Paint::Solid(Color::White().WithAlpha(0.7f)), false);
}

void Gear(Sketch& s) {
    Paint p = Down(s, 0xD8DDE2, 0x7C858E);
    // Eight strokes from the centre, 45 degrees apart, form the teeth. The disc of 0.3 drawn next
    // hides their inner parts and leaves the ends, which reach past 0.36, standing out.
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * i / 8;
        s.Capsule(0.5f, 0.5f, 0.5f + 0.36f * std::cos(a), 0.5f + 0.36f * std::sin(a), 0.08f, p);
    }
    s.Circle(0.5f, 0.5f, 0.3f, p);
    s.Circle(0.5f, 0.5f, 0.11f, Solid(0x2A2320), false);
}

void Upgrade(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f, Down(s, 0x8BE36A, 0x2F8F3A));
    s.Poly({{0.5f, 0.2f},
            {0.76f, 0.5f},
            {0.6f, 0.5f},
            {0.6f, 0.78f},
            {0.4f, 0.78f},
            {0.4f, 0.5f},
            {0.24f, 0.5f}},
           Solid(0xFFFFFF), 0.01f, false);
}

void Shops(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.62f), {s.L(0.32f), s.L(0.24f)}, s.L(0.03f)),
          Down(s, 0xC98A4E, 0x8A5A33));
    // The roof's lower edge at 0.42 lies below the wall's top at 0.38, so the roof covers the
    // joint. The door ends at 0.86, level with the foot of the wall.
    s.Poly({{0.1f, 0.42f}, {0.5f, 0.12f}, {0.9f, 0.42f}}, Down(s, 0xE0533E, 0xA8302A), 0.02f);
    s.Add(Shape::Box(s.P(0.5f, 0.72f), {s.L(0.09f), s.L(0.14f)}, s.L(0.02f)), Solid(0x3A2417),
          false);
    s.Circle(0.3f, 0.56f, 0.06f, Solid(0xFFD46A), false);
    s.Circle(0.7f, 0.56f, 0.06f, Solid(0xFFD46A), false);
}

void Library(Sketch& s) {
    s.Poly({{0.1f, 0.22f}, {0.5f, 0.3f}, {0.5f, 0.86f}, {0.1f, 0.78f}}, Down(s, 0xF4EBD9, 0xD8C8A8),
           0.02f);
    s.Poly({{0.9f, 0.22f}, {0.5f, 0.3f}, {0.5f, 0.86f}, {0.9f, 0.78f}}, Down(s, 0xE8DCC4, 0xC9B48E),
           0.02f);
    for (int i = 0; i < 3; ++i) {
        // The text lines sit at 0.42, 0.54 and 0.66. They drop by 0.04 towards the middle on both
        // pages, following the slant of the page edges.
        float y = 0.42f + 0.12f * i;
        s.Capsule(0.18f, y, 0.42f, y + 0.04f, 0.015f, Solid(0x8A7A62), false);
        s.Capsule(0.58f, y + 0.04f, 0.82f, y, 0.015f, Solid(0x8A7A62), false);
    }
    // Drawn last to cover the line where the two pages meet.
    s.Capsule(0.5f, 0.3f, 0.5f, 0.86f, 0.02f, Solid(0x7D3FB8), false);
}

void Close(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f, Down(s, 0xF0644E, 0xB02E22));
    s.Capsule(0.34f, 0.34f, 0.66f, 0.66f, 0.07f, Solid(0xFFFFFF), false);
    s.Capsule(0.66f, 0.34f, 0.34f, 0.66f, 0.07f, Solid(0xFFFFFF), false);
}

void Play(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f, Down(s, 0x8BE36A, 0x2F8F3A));
    // The corners average to x = 0.507, so the triangle looks centred in the disc although its box
    // is shifted to the right.
    s.Poly({{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}, Solid(0xFFFFFF), 0.02f, false);
}

void Ad(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.48f), {s.L(0.4f), s.L(0.3f)}, s.L(0.06f)),
          Down(s, 0x5B6B7C, 0x2C3540));
    // The inner box is 0.07 smaller in both half sizes, which leaves a frame of even width around
    // the screen.
    s.Add(Shape::Box(s.P(0.5f, 0.48f), {s.L(0.33f), s.L(0.23f)}, s.L(0.03f)),
          Down(s, 0x6FC8FF, 0x3467C8), false);
    s.Poly({{0.43f, 0.36f}, {0.62f, 0.48f}, {0.43f, 0.6f}}, Solid(0xFFFFFF), 0.01f, false);
    s.Capsule(0.36f, 0.86f, 0.64f, 0.86f, 0.04f, Solid(0x2C3540));
}

void Box(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.6f), {s.L(0.36f), s.L(0.28f)}, s.L(0.04f)),
          Down(s, 0xB57BE8, 0x6A2FA0));
    s.Add(Shape::Box(s.P(0.5f, 0.34f), {s.L(0.4f), s.L(0.08f)}, s.L(0.03f)),
          Down(s, 0xC88CF4, 0x8A4AC0));
    // The ribbon has the body's height and comes after the lid, so it runs up over the lid's lower
    // part, from 0.32 to 0.42.
    s.Add(Shape::Box(s.P(0.5f, 0.6f), {s.L(0.07f), s.L(0.28f)}), Solid(0xFFD46A), false);
    s.Circle(0.4f, 0.2f, 0.09f, Solid(0xFFD46A));
    s.Circle(0.6f, 0.2f, 0.09f, Solid(0xFFD46A));
}

void Wheel(Sketch& s) {
    const uint32_t colours[6] = {0xE0533E, 0xFFD46A, 0x6FCF4A, 0x6FC8FF, 0xB57BE8, 0xFF9F43};
    s.Circle(0.5f, 0.5f, 0.42f, Solid(0x6B4A2E));
    for (int i = 0; i < 6; ++i) {
        // Each sector is a polygon with an extra corner at the middle of its arc. A straight edge
        // across 60 degrees would sink to 0.31 from the centre; with the extra corner it stays at
        // 0.348 or more, close to the 0.36 wanted.
        float a0 = 2 * kPi * i / 6, a1 = 2 * kPi * (i + 1) / 6, am = (a0 + a1) / 2;
        s.Poly({{0.5f, 0.5f},
                {0.5f + 0.36f * std::cos(a0), 0.5f + 0.36f * std::sin(a0)},
                {0.5f + 0.36f * std::cos(am), 0.5f + 0.36f * std::sin(am)},
                {0.5f + 0.36f * std::cos(a1), 0.5f + 0.36f * std::sin(a1)}},
               Solid(colours[i]), 0, false);
    }
    s.Circle(0.5f, 0.5f, 0.08f, Solid(0xFFF1B0));
    // The pointer's tip at 0.18 reaches past the rim into the middle of the sector that lies
    // across the top, the fifth colour.
    s.Poly({{0.42f, 0.02f}, {0.58f, 0.02f}, {0.5f, 0.18f}}, Solid(0xFFFFFF), 0.01f);
}

void Calendar(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.55f), {s.L(0.38f), s.L(0.34f)}, s.L(0.06f)), Solid(0xF4EBD9));
    s.Add(Shape::Box(s.P(0.5f, 0.3f), {s.L(0.38f), s.L(0.1f)}, s.L(0.04f)),
          Down(s, 0xF0644E, 0xB02E22), false);
    s.Capsule(0.32f, 0.12f, 0.32f, 0.24f, 0.04f, Solid(0x5B6B7C));
    s.Capsule(0.68f, 0.12f, 0.68f, 0.24f, 0.04f, Solid(0x5B6B7C));
    // Two rows of three days, at x = 0.3, 0.5, 0.7 and y = 0.52, 0.70; the last one is picked out
    // in red.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            s.Add(Shape::Box(s.P(0.3f + 0.2f * c, 0.52f + 0.18f * r), {s.L(0.06f), s.L(0.05f)},
                             s.L(0.01f)),
                  Solid(r == 1 && c == 2 ? 0xE0533E : 0xA89C88), false);
}

void Trophy(Sketch& s) {
    Paint gold = Down(s, 0xFFE27A, 0xC9871E);
    // The handles are whole rings, drawn before the cup so that it covers their inner parts.
    s.Add(Shape::Ring(s.P(0.22f, 0.36f), s.L(0.12f), s.L(0.05f)), gold);
    s.Add(Shape::Ring(s.P(0.78f, 0.36f), s.L(0.12f), s.L(0.05f)), gold);
    s.Poly({{0.24f, 0.16f}, {0.76f, 0.16f}, {0.7f, 0.48f}, {0.5f, 0.6f}, {0.3f, 0.48f}}, gold,
           0.03f);
    s.Capsule(0.5f, 0.58f, 0.5f, 0.74f, 0.05f, gold);
    s.Add(Shape::Box(s.P(0.5f, 0.82f), {s.L(0.22f), s.L(0.07f)}, s.L(0.02f)), Solid(0x8A5A33));
    s.Circle(0.4f, 0.26f, 0.05f, Paint::Solid(Color::White().WithAlpha(0.7f)), false);
}

void Vault(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.5f), {s.L(0.4f), s.L(0.38f)}, s.L(0.06f)),
          Down(s, 0x9AA3AD, 0x4E565E));
    s.Add(Shape::Ring(s.P(0.5f, 0.5f), s.L(0.2f), s.L(0.06f)), Solid(0xFFD46A), false);
    for (int i = 0; i < 4; ++i) {
        // The spokes start at 45 degrees, so they form a diagonal cross, and they end on the
        // ring's radius of 0.2.
        float a = kPi / 4 + kPi / 2 * i;
        s.Capsule(0.5f, 0.5f, 0.5f + 0.2f * std::cos(a), 0.5f + 0.2f * std::sin(a), 0.025f,
                  Solid(0xFFD46A), false);
    }
    s.Capsule(0.2f, 0.9f, 0.3f, 0.9f, 0.04f, Solid(0x2C3540));
    s.Capsule(0.7f, 0.9f, 0.8f, 0.9f, 0.04f, Solid(0x2C3540));
}

void Rune(Sketch& s) {
    // The stone's corners mirror each other about x = 0.5; the glyph's two side strokes
    // deliberately do not, one falling to the right from the upper stem and one to the left from
    // the lower.
    s.Poly(
        {{0.5f, 0.08f}, {0.86f, 0.3f}, {0.8f, 0.78f}, {0.5f, 0.92f}, {0.2f, 0.78f}, {0.14f, 0.3f}},
        Down(s, 0x9AA3AD, 0x5B6470), 0.03f);
    Paint glyph = Solid(0x6FC8FF);
    s.Capsule(0.5f, 0.26f, 0.5f, 0.74f, 0.04f, glyph, false);
    s.Capsule(0.5f, 0.34f, 0.68f, 0.5f, 0.035f, glyph, false);
    s.Capsule(0.5f, 0.52f, 0.32f, 0.66f, 0.035f, glyph, false);
}

void Boost(Sketch& s) {
    s.Poly({{0.58f, 0.06f},
            {0.22f, 0.54f},
            {0.46f, 0.54f},
            {0.38f, 0.94f},
            {0.8f, 0.4f},
            {0.54f, 0.4f}},
           Down(s, 0xFFF1B0, 0xFF9F43), 0.02f);
}

void Delete(Sketch& s) {
    Paint p = Down(s, 0xD8DDE2, 0x7C858E);
    s.Add(Shape::Box(s.P(0.5f, 0.6f), {s.L(0.26f), s.L(0.3f)}, s.L(0.04f)), p);
    // The lid and its handle use the bin's own paint, so the shading continues from the top of the
    // lid down the bin.
    s.Capsule(0.18f, 0.24f, 0.82f, 0.24f, 0.05f, p);
    s.Capsule(0.42f, 0.14f, 0.58f, 0.14f, 0.04f, p);
    for (float x : {0.38f, 0.5f, 0.62f})
        s.Capsule(x, 0.44f, x, 0.78f, 0.025f, Solid(0x4E565E), false);
}

void Lock(Sketch& s) {
    // A full ring that becomes a shackle because the body, drawn next from y = 0.40 down, hides
    // its lower half.
    s.Add(Shape::Ring(s.P(0.5f, 0.38f), s.L(0.18f), s.L(0.08f)), Solid(0x9AA3AD));
    s.Add(Shape::Box(s.P(0.5f, 0.64f), {s.L(0.32f), s.L(0.24f)}, s.L(0.05f)),
          Down(s, 0xFFE27A, 0xC9871E));
    s.Circle(0.5f, 0.6f, 0.06f, Solid(0x3A2417), false);
    s.Capsule(0.5f, 0.6f, 0.5f, 0.74f, 0.03f, Solid(0x3A2417), false);
}

void More(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.42f, Down(s, 0xF2C46A, 0xC9871E));
    for (float x : {0.3f, 0.5f, 0.7f}) s.Circle(x, 0.5f, 0.075f, Solid(0xFFFFFF), false);
}

void Star(Sketch& s) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between the tips at 0.44
        // and the notches at 0.19. The centre lies at 0.54 rather than 0.5 because the lower tips
        // reach down just 0.36: the star then spans 0.10 to 0.90.
        float a = -kPi / 2 + kPi * i / 5;
        float r = i % 2 == 0 ? 0.44f : 0.19f;
        pts.push_back(s.P(0.5f + r * std::cos(a), 0.54f + r * std::sin(a)));
    }
    s.Add(Shape::Polygon(pts), Down(s, 0xFFF1B0, 0xFFB020));
}

// Three rising bars on a board: the statistics.
void Stats(Sketch& s) {
    s.Add(Shape::Box(s.P(0.5f, 0.52f), {s.L(0.4f), s.L(0.36f)}, s.L(0.06f)),
          Down(s, 0xF4EBDD, 0xC9B79C));
    const uint32_t colours[] = {0x62B8FF, 0x7FD86A, 0xFFB020};
    for (int i = 0; i < 3; ++i) {
        // The tops rise by 0.16 a bar, 0.62, 0.46 and 0.30, while the feet stay at 0.78. Box takes
        // a centre and half sizes, hence the halved sum and difference below: the first bar has
        // its centre at 0.70 and a half height of 0.08.
        const float x = 0.3f + 0.2f * i, top = 0.62f - 0.16f * i;
        s.Add(
            Shape::Box(s.P(x, (top + 0.78f) / 2), {s.L(0.07f), s.L((0.78f - top) / 2)}, s.L(0.02f)),
            Solid(colours[i]));
    }
}

// A globe, the sign of the languages in every one of them.
void Language(Sketch& s) {
    s.Circle(0.5f, 0.5f, 0.4f, Down(s, 0x7FC8FF, 0x2F6DB5));
    const Paint line = Solid(0xE8F4FF);
    s.Capsule(0.12f, 0.5f, 0.88f, 0.5f, 0.025f, line, false);
    // At this height the globe is 0.35 wide to either side, so lines from 0.2 to 0.8 end inside
    // its edge.
    s.Capsule(0.2f, 0.3f, 0.8f, 0.3f, 0.02f, line, false);
    s.Capsule(0.2f, 0.7f, 0.8f, 0.7f, 0.02f, line, false);
    s.Capsule(0.5f, 0.1f, 0.5f, 0.9f, 0.025f, line, false);
    // The meridians either side, as bows of short strokes.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 8; ++i) {
            // The angle runs from pole to pole, -90 to 90 degrees, where the cosine is not
            // negative; `side` alone decides whether the bow goes left or right.
            const float a0 = -kPi / 2 + kPi * i / 8, a1 = -kPi / 2 + kPi * (i + 1) / 8;
            s.Capsule(0.5f + side * 0.2f * std::cos(a0), 0.5f + 0.4f * std::sin(a0),
                      0.5f + side * 0.2f * std::cos(a1), 0.5f + 0.4f * std::sin(a1), 0.02f, line,
                      false);
        }
    }
}

using IconFn = std::function<void(Sketch&)>;
// Built on the first call and kept for the whole run, so it does not depend on the order in which
// other statics are set up.
const std::map<std::string, IconFn>& Table() {
    static const std::map<std::string, IconFn> table{
        {"gold", Gold},         {"gem", Gem},       {"heart", Heart},       {"gear", Gear},
        {"upgrade", Upgrade},   {"shops", Shops},   {"library", Library},   {"close", Close},
        {"play", Play},         {"ad", Ad},         {"box", Box},           {"wheel", Wheel},
        {"calendar", Calendar}, {"trophy", Trophy}, {"vault", Vault},       {"rune", Rune},
        {"boost", Boost},       {"delete", Delete}, {"lock", Lock},         {"star", Star},
        {"more", More},         {"stats", Stats},   {"language", Language},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& IconArt::Names() {
    // The names come out in alphabetical order, as the map keeps its keys sorted, not in the order
    // written in the table.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (auto& [name, fn] : Table()) v.push_back(name);
        return v;
    }();
    return names;
}

bool IconArt::Has(const std::string& name) {
    return Table().count(name) > 0;
}

PixelBuffer IconArt::Draw(const std::string& name, int size) {
    auto it = Table().find(name);
    if (it == Table().end()) return {};
    PixelBuffer out(size, size);
    // The second argument is the tilt, which ItemArt uses for its weapons; icons stand upright.
    Sketch sketch(size, 0.0f);
    it->second(sketch);
    // The drawing function has merely collected shapes; the buffer stays blank until this call.
    sketch.Render(out, Color::FromHex(0x1E1814));
    return out;
}

}  // namespace yr
