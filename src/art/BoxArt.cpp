/*
 * Paints a box picture for a tier, with one shared drawing and a row of colours per tier.
 * Coordinates are fractions of the size, so the same shapes serve any size. They are gathered in a
 * sketch, later ones over earlier ones, and reach the pixels in one final render.
 */
#include "art/BoxArt.h"

#include "platform/art/Sketch.h"

namespace yr {
namespace {

struct BoxLook {
    uint32_t woodTop, woodBottom, band, gem;
};

// Plain wood and iron for Common, up to dark wood, gold and a glowing gem for Legendary.
constexpr BoxLook kLooks[BoxArt::kTiers] = {
    {0xC08A55, 0x7E5430, 0x9AA3AD, 0xE6E2DA}, {0x6FBF5E, 0x3B7A33, 0xC9CED4, 0x9CFF8E},
    {0x4D8FE0, 0x244F96, 0xD8DDE2, 0x9FD8FF}, {0x9A5CE0, 0x54288F, 0xFFD46A, 0xF0B8FF},
    {0xE08A2E, 0x8F4A14, 0xFFE27A, 0xFFF4B0},
};

}  // namespace

PixelBuffer BoxArt::Draw(int tier, int size) {
    // An unknown tier gives an empty buffer, before the table is indexed.
    if (tier < 0 || tier >= kTiers) return {};
    const BoxLook& look = kLooks[tier];
    PixelBuffer out(size, size);
    Sketch s(size, 0.0f);
    // A vertical gradient between two heights; body and lid each span their own, so both run from
    // light to dark.
    auto down = [&s](uint32_t top, uint32_t bottom, float y0, float y1) {
        return Paint::Linear(Color::FromHex(top), s.P(0.5f, y0), Color::FromHex(bottom),
                             s.P(0.5f, y1));
    };
    Paint band = Paint::Solid(Color::FromHex(look.band));
    // Body and lid.
    s.Add(Shape::Box(s.P(0.5f, 0.66f), {s.L(0.38f), s.L(0.22f)}, s.L(0.04f)),
          down(look.woodTop, look.woodBottom, 0.44f, 0.88f));
    s.Poly({{0.12f, 0.44f}, {0.16f, 0.26f}, {0.5f, 0.16f}, {0.84f, 0.26f}, {0.88f, 0.44f}},
           down(look.woodTop, look.woodBottom, 0.16f, 0.44f), 0.04f);
    // Bands, lock and gem.
    for (float x : {0.24f, 0.76f}) s.Capsule(x, 0.22f, x, 0.86f, 0.035f, band, false);
    s.Capsule(0.13f, 0.45f, 0.87f, 0.45f, 0.03f, band, false);
    s.Add(Shape::Box(s.P(0.5f, 0.5f), {s.L(0.08f), s.L(0.1f)}, s.L(0.02f)), band);
    s.Circle(0.5f, 0.5f, 0.045f, Paint::Solid(Color::FromHex(look.gem)), false);
    // The tier is the number of sparkles: none for tier 0, and four for tier 4, at x 0.2, 0.4, 0.6
    // and 0.8, with y alternating between 0.1 and 0.13.
    for (int sparkle = 0; sparkle < tier; ++sparkle)
        s.Circle(0.2f + 0.2f * sparkle, 0.1f + 0.03f * (sparkle % 2), 0.025f,
                 Paint::Solid(Color::FromHex(look.gem)), false);
    s.Render(out, Color::FromHex(0x1E1814));
    return out;
}

}  // namespace yr
