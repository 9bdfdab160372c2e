/*
 * Paints an item from its description: the kind picks a drawing function and a tilt, the palette
 * gives the colours, and the tier adds glow, gems and sparkles as it rises. Draw works in layers,
 * with the glow painted straight into the buffer, the shapes collected in a Sketch and rendered
 * over it, and the sparkles last. The drawing functions use upright coordinates from 0 to 1 and
 * leave the tilt to the sketch. Kind names and numbers are translated both ways through a single
 * table.
 */
#include "art/ItemArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/art/Painter.h"
#include "platform/art/Sketch.h"

namespace yr {
namespace {

// The order must match the values of ItemKind, because ParseKind turns a position here into a kind
// and KindName does the reverse. A kind added in the middle would rename those after it.
constexpr std::array<const char*, ItemArt::kKindCount> kKindNames{
    "dagger", "sword",  "axe",     "mace", "bow",   "hammer",
    "helmet", "shield", "circlet", "wand", "staff", "hat"};

Paint Solid(Color c) {
    return Paint::Solid(c);
}

// The shape variant, 0 … n-1.
int V(const ItemDescription& d, int n) {
    // A negative variant means that the tier chooses: tier 7 with n = 3 gives 1. Callers use
    // several n for one item, so its parts change in different rhythms, and shapes built from n =
    // 2 and n = 3 repeat after six tiers. Without a variant the tier must not be negative, or the
    // remainder would be too.
    return (d.variant >= 0 ? d.variant : d.tier) % n;
}

void Gem(Sketch& s, float x, float y, float r, Color c) {
    // A diamond reaching `r` from its centre each way, lit from above. The paint is laid over the
    // gem's own height, so gems of any size get the full range of shade, and the highlight scales
    // with r as well.
    s.Poly({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}},
           Paint::Linear(Shade(c, 1.5f), s.P(x, y - r), Shade(c, 0.7f), s.P(x, y + r)));
    s.Circle(x - r * 0.25f, y - r * 0.3f, r * 0.22f, Solid(Color::White().WithAlpha(0.8f)), false);
}

// Draws both blades, as dagger and sword differ just in proportions. The hilt is placed relative
// to `base`, so it follows the blade when that changes. A sword of tier 5 without a variant gets V
// = 2 of 3 and 1 of 2: half width 0.071, tip at 0.07 and guard 0.18.
void Sword(Sketch& s, const ItemDescription& d, bool dagger) {
    const ItemPalette& c = d.palette;
    float w = (dagger ? 0.075f : 0.055f) + 0.008f * (V(d, 3));
    float tip = dagger ? 0.22f : 0.06f + 0.01f * (V(d, 2));
    float base = dagger ? 0.62f : 0.66f;
    if (dagger)  // a leaf-shaped blade, widest a third of the way up
        s.Poly({{0.5f, tip},
                {0.5f + w * 1.35f, tip + 0.2f},
                {0.5f + w * 0.8f, base},
                {0.5f - w * 0.8f, base},
                {0.5f - w * 1.35f, tip + 0.2f}},
               s.Across(c.main, 0.5f - w, 0.5f + w));
    else
        s.Poly({{0.5f, tip},
                {0.5f + w, tip + 0.1f},
                {0.5f + w, base},
                {0.5f - w, base},
                {0.5f - w, tip + 0.1f}},
               s.Across(c.main, 0.5f - w, 0.5f + w));
    // The groove starts 0.12 below the tip and stops 0.04 above the base, so it stays within the
    // blade at every width chosen above.
    s.Capsule(0.5f, tip + 0.12f, 0.5f, base - 0.04f, 0.012f, Solid(Shade(c.main, 0.7f)), false);
    float guard = dagger ? 0.12f : 0.16f + 0.02f * (V(d, 2));
    s.Capsule(0.5f - guard, base + 0.02f, 0.5f + guard, base + 0.02f, 0.035f, s.Across(c.banding));
    s.Capsule(0.5f, base + 0.05f, 0.5f, base + 0.19f, 0.03f, s.Across(c.detail));
    s.Band(0.5f, base + 0.11f, 0.03f, 0.012f, Solid(c.banding));
    s.Circle(0.5f, base + 0.23f, 0.045f, s.Across(c.banding));
    // From tier 6 on a gem in the glow colour is set into the guard. It is drawn last, as the
    // guard would otherwise cover it.
    if (d.tier >= 6) Gem(s, 0.5f, base + 0.02f, 0.04f, c.glow);
}

void Axe(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    s.Capsule(0.5f, 0.1f, 0.5f, 0.92f, 0.032f, s.Across(c.detail));
    // Every corner of the blade stays within the circle the tilted picture keeps whole; a
    // longer reach was cut off straight by the picture's edge.
    float reach = 0.2f + 0.02f * (V(d, 3));
    // With the longest reach, 0.24, the farthest corner is (0.74, 0.10), about 0.47 from the
    // picture's centre and so still inside the circle of radius 0.5.
    s.Poly(
        {{0.53f, 0.17f},
         {0.5f + reach, 0.1f},
         {0.58f + reach, 0.28f},
         {0.5f + reach, 0.52f},
         {0.53f, 0.42f}},
        Paint::Linear(Shade(c.main, 1.4f), s.P(0.9f, 0.3f), Shade(c.main, 0.8f), s.P(0.55f, 0.3f)),
        0.01f);
    s.Poly({{0.47f, 0.2f}, {0.3f, 0.26f}, {0.47f, 0.36f}}, s.Across(c.main));
    // Covers the place where blade, back spike and handle meet, so it has to come after the three
    // of them.
    s.Band(0.5f, 0.28f, 0.045f, 0.05f, s.Across(c.banding));
    s.Band(0.5f, 0.8f, 0.04f, 0.014f, Solid(c.banding));
    if (d.tier >= 6) Gem(s, 0.5f, 0.28f, 0.035f, c.glow);
}

void Mace(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    s.Capsule(0.5f, 0.4f, 0.5f, 0.92f, 0.032f, s.Across(c.detail));
    // Six or eight spikes, spaced evenly around the head's centre at (0.5, 0.3).
    int spikes = 6 + 2 * (V(d, 2));
    for (int i = 0; i < spikes; ++i) {
        float a = 6.2831853f * i / spikes;
        float ca = std::cos(a), sa = std::sin(a);
        // The tip lies 0.25 out along the angle. The two base corners lie 0.12 out and 0.06 to
        // either side, along the direction at right angles, (-sa, ca).
        s.Poly({{0.5f + ca * 0.25f, 0.3f + sa * 0.25f},
                {0.5f + ca * 0.12f - sa * 0.06f, 0.3f + sa * 0.12f + ca * 0.06f},
                {0.5f + ca * 0.12f + sa * 0.06f, 0.3f + sa * 0.12f - ca * 0.06f}},
               Solid(c.banding));
    }
    // The head comes after the spikes and hides their bases: the base corners are 0.134 from the
    // centre, inside its radius of 0.16.
    s.Add(Shape::Circle(s.P(0.5f, 0.3f), s.L(0.16f)),
          Paint::Linear(Shade(c.main, 1.5f), s.P(0.38f, 0.18f), Shade(c.main, 0.7f),
                        s.P(0.62f, 0.42f)));
    s.Band(0.5f, 0.5f, 0.05f, 0.02f, Solid(c.banding));
    s.Band(0.5f, 0.84f, 0.04f, 0.014f, Solid(c.banding));
    if (d.tier >= 6) Gem(s, 0.5f, 0.3f, 0.05f, c.glow);
}

void Bow(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    float bend = 1.2f + 0.15f * (V(d, 3));
    // A parabola with its middle at x = 0.32. At the ends, y = 0.1 and 0.9, the limb has moved
    // right by 0.16 times the bend: to 0.512 for 1.2 and 0.56 for 1.5.
    auto limbX = [bend](float y) { return 0.32f + bend * (y - 0.5f) * (y - 0.5f); };
    // The curve is symmetric about y = 0.5, so both ends share one x and the string is a straight
    // vertical line whatever the bend.
    s.Capsule(limbX(0.1f), 0.1f, limbX(0.1f), 0.9f, 0.007f, Solid(Color::FromHex(0xEDE6D6)), false);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float y0 = 0.1f + 0.8f * i / n, y1 = 0.1f + 0.8f * (i + 1) / n;
        // The limb is thickest at the grip and thins outward: about 0.037 for the middle pieces
        // and 0.026 for the outermost.
        float r = 0.022f + 0.016f * (1.0f - std::fabs((y0 + y1) / 2 - 0.5f) * 2);
        s.Capsule(limbX(y0), y0, limbX(y1), y1, r, s.Across(c.main, 0.25f, 0.4f));
    }
    s.Capsule(0.32f, 0.43f, 0.32f, 0.57f, 0.045f, s.Across(c.detail, 0.27f, 0.37f));
    s.Band(0.32f, 0.43f, 0.045f, 0.012f, Solid(c.banding));
    s.Band(0.32f, 0.57f, 0.045f, 0.012f, Solid(c.banding));
    if (d.tier >= 6) Gem(s, 0.32f, 0.5f, 0.035f, c.glow);
}

void Hammer(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    s.Capsule(0.5f, 0.3f, 0.5f, 0.92f, 0.032f, s.Across(c.detail));
    float half = 0.2f + 0.02f * (V(d, 3));
    s.Add(Shape::Box(s.P(0.5f, 0.24f), {s.L(half), s.L(0.11f)}, s.L(0.03f)),
          Paint::Linear(Shade(c.main, 1.4f), s.P(0.5f, 0.13f), Shade(c.main, 0.7f),
                        s.P(0.5f, 0.35f)));
    // The bands are placed from `half`, so they stay 0.03 inside the ends of the head when its
    // length varies.
    s.Band(0.5f - half + 0.03f, 0.24f, 0.0f, 0.115f, Solid(c.banding));
    s.Band(0.5f + half - 0.03f, 0.24f, 0.0f, 0.115f, Solid(c.banding));
    s.Band(0.5f, 0.78f, 0.04f, 0.014f, Solid(c.banding));
    if (d.tier >= 6) Gem(s, 0.5f, 0.24f, 0.045f, c.glow);
}

void Helmet(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    Paint body =
        Paint::Linear(Shade(c.main, 1.4f), s.P(0.25f, 0.2f), Shade(c.main, 0.7f), s.P(0.75f, 0.8f));
    // The plume, from tier 8 on, is drawn before the dome so that its foot disappears behind it.
    if (d.tier >= 8) s.Poly({{0.5f, 0.16f}, {0.72f, 0.02f}, {0.62f, 0.2f}}, Solid(c.glow), 0.01f);
    s.Add(Shape::Circle(s.P(0.5f, 0.47f), s.L(0.3f)), body);
    // As wide as the dome and in the same paint, this box carries the circle's sides straight
    // down, and the two read as one helmet.
    s.Add(Shape::Box(s.P(0.5f, 0.62f), {s.L(0.3f), s.L(0.18f)}, s.L(0.06f)), body);
    // The eye slit is 0.035 or 0.04 in half height, depending on the variant.
    s.Add(Shape::Box(s.P(0.5f, 0.57f), {s.L(0.21f), s.L(0.035f + 0.005f * (V(d, 2)))}, s.L(0.02f)),
          Solid(Color::FromHex(0x1B1715)), false);
    s.Capsule(0.5f, 0.2f, 0.5f, 0.5f, 0.03f, s.Across(c.banding, 0.47f, 0.53f), false);
    s.Band(0.5f, 0.78f, 0.28f, 0.03f, s.Across(c.banding, 0.2f, 0.8f));
    s.Capsule(0.5f, 0.63f, 0.5f, 0.76f, 0.025f, Solid(c.detail), false);
    if (d.tier >= 6) Gem(s, 0.5f, 0.36f, 0.04f, c.glow);
}

void Shield(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    // The first corner is spelled out as a pair because auto needs one element with a known type;
    // the others are then converted to it.
    auto outline = {
        std::pair{0.22f, 0.16f}, {0.78f, 0.16f}, {0.78f, 0.5f}, {0.5f, 0.88f}, {0.22f, 0.5f}};
    s.Poly(outline, s.Across(c.banding, 0.2f, 0.8f), 0.03f);
    // The face stays 0.06 inside the outline at the sides, and what remains visible of the larger
    // shape becomes the rim.
    s.Poly(
        {{0.28f, 0.21f}, {0.72f, 0.21f}, {0.72f, 0.49f}, {0.5f, 0.8f}, {0.28f, 0.49f}},
        Paint::Linear(Shade(c.main, 1.3f), s.P(0.3f, 0.2f), Shade(c.main, 0.7f), s.P(0.7f, 0.8f)),
        0.02f, false);
    // Variant 0 has an upright bar and variant 1 a level one. The round boss drawn next covers the
    // middle of either.
    if (V(d, 2) == 0)
        s.Add(Shape::Box(s.P(0.5f, 0.49f), {s.L(0.05f), s.L(0.27f)}), Solid(c.detail), false);
    else
        s.Add(Shape::Box(s.P(0.5f, 0.4f), {s.L(0.22f), s.L(0.045f)}), Solid(c.detail), false);
    s.Circle(0.5f, 0.42f, 0.08f, s.Across(c.banding, 0.42f, 0.58f));
    if (d.tier >= 6) Gem(s, 0.5f, 0.42f, 0.045f, c.glow);
}

void Circlet(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    const int n = 24;
    auto at = [](float t) {
        // A flattened ellipse stands for a ring seen from slightly above: 0.33 wide and 0.15 high
        // to each side of its centre.
        return std::pair{0.5f + 0.33f * std::cos(t), 0.55f + 0.15f * std::sin(t)};
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            float t0 = 6.2831853f * i / n, t1 = 6.2831853f * (i + 1) / n;
            // The half with a negative sine is the upper, far one. Testing the middle of the piece
            // avoids the angles 0 and 180 degrees, where rounding could give either sign, so 12
            // pieces fall to each half.
            bool back = std::sin((t0 + t1) / 2) < 0;
            // Pass 0 draws the far half and pass 1 the near half, so the near one overlaps where
            // they meet at the sides.
            if (back != (pass == 0)) continue;
            auto [x0, y0] = at(t0);
            auto [x1, y1] = at(t1);
            s.Capsule(x0, y0, x1, y1, 0.035f, Solid(back ? Shade(c.banding, 0.65f) : c.banding));
        }
    }
    // The peak is at 0.30, 0.28 or 0.26; a smaller y makes it taller.
    float peak = 0.3f - 0.02f * (V(d, 3));
    s.Poly({{0.42f, 0.68f}, {0.5f, peak}, {0.58f, 0.68f}}, s.Across(c.banding, 0.42f, 0.58f),
           0.01f);
    // The main colour appears just in this stone, as the metal uses the banding colour. It is
    // therefore drawn at every tier, unlike the glow-coloured gem of the other kinds.
    Gem(s, 0.5f, 0.58f, 0.07f, c.main);
    Gem(s, 0.27f, 0.64f, 0.035f, c.detail);
    Gem(s, 0.73f, 0.64f, 0.035f, c.detail);
}

void Wand(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    s.Capsule(0.5f, 0.22f, 0.5f, 0.9f, 0.024f, s.Across(c.detail, 0.47f, 0.53f));
    s.Band(0.5f, 0.3f, 0.035f, 0.014f, Solid(c.banding));
    s.Band(0.5f, 0.72f, 0.035f, 0.014f, Solid(c.banding));
    // The crystal's tips reach 0.09 to 0.11 from y = 0.16, so even the largest stays inside the
    // picture, with its top at 0.05.
    float r = 0.09f + 0.01f * (V(d, 3));
    // Four tips at the full radius alternate with four inner corners at about a third of it, which
    // pinches the crystal into a star.
    s.Poly({{0.5f, 0.16f - r},
            {0.5f + r * 0.35f, 0.16f - r * 0.3f},
            {0.5f + r, 0.16f},
            {0.5f + r * 0.35f, 0.16f + r * 0.3f},
            {0.5f, 0.16f + r},
            {0.5f - r * 0.35f, 0.16f + r * 0.3f},
            {0.5f - r, 0.16f},
            {0.5f - r * 0.35f, 0.16f - r * 0.3f}},
           Paint::Linear(Shade(c.main, 1.6f), s.P(0.5f, 0.06f), c.main, s.P(0.5f, 0.26f)));
}

void Staff(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    s.Capsule(0.5f, 0.24f, 0.5f, 0.96f, 0.028f, s.Across(c.detail, 0.47f, 0.53f));
    s.Add(Shape::Ring(s.P(0.5f, 0.15f), s.L(0.1f), s.L(0.035f)), s.Across(c.banding, 0.4f, 0.6f));
    // The orb grows from 0.06 to at most 0.076, below the ring's radius of 0.1, so the setting
    // stays visible around it.
    s.Circle(0.5f, 0.15f, 0.06f + 0.008f * (V(d, 3)),
             Paint::Linear(Shade(c.main, 1.7f), s.P(0.45f, 0.1f), Shade(c.main, 0.8f),
                           s.P(0.55f, 0.2f)));
    s.Band(0.5f, 0.27f, 0.04f, 0.016f, Solid(c.banding));
    s.Band(0.5f, 0.6f, 0.035f, 0.014f, Solid(c.banding));
}

void Hat(Sketch& s, const ItemDescription& d) {
    const ItemPalette& c = d.palette;
    // Moves just the cone's point, by 0, 0.04 or 0.08 to the right; its foot stays on the brim.
    float lean = 0.04f * (V(d, 3));
    s.Capsule(0.14f, 0.76f, 0.86f, 0.76f, 0.06f, s.Across(Shade(c.main, 0.85f), 0.1f, 0.9f));
    // The cone follows the brim so that it hides the brim's middle, and the hat band comes next to
    // cover the lower part of the cone.
    s.Poly(
        {{0.58f + lean, 0.06f}, {0.72f, 0.74f}, {0.28f, 0.74f}},
        Paint::Linear(Shade(c.main, 1.35f), s.P(0.3f, 0.4f), Shade(c.main, 0.7f), s.P(0.7f, 0.4f)),
        0.015f);
    s.Add(Shape::Box(s.P(0.5f, 0.66f), {s.L(0.215f), s.L(0.045f)}), s.Across(c.banding, 0.3f, 0.7f),
          false);
    s.Circle(0.46f, 0.42f, 0.03f, Solid(c.detail), false);
    s.Circle(0.56f, 0.28f, 0.022f, Solid(c.detail), false);
    if (d.tier >= 6) Gem(s, 0.5f, 0.66f, 0.04f, c.glow);
}

// Long weapons are tilted to lie across the square picture, whereas what is worn, and the shield,
// stands upright through the default case. A changed angle can push corners out of the picture, so
// the shapes above must be checked with it.
float AngleOf(ItemKind k) {
    switch (k) {
        case ItemKind::Dagger:
        case ItemKind::Sword:
        case ItemKind::Bow:
            return 45.0f;
        case ItemKind::Axe:
        case ItemKind::Hammer:
        case ItemKind::Mace:
            return 35.0f;
        case ItemKind::Wand:
            return 40.0f;
        case ItemKind::Staff:
            return 25.0f;
        default:
            return 0.0f;
    }
}

// Works in pixels of the buffer, not in the 0 to 1 coordinates of the sketches. Four tips at r
// alternate with four dents at a quarter of it both ways, which gives a thin four-pointed star.
void Sparkle(Painter& p, Vec2 c, float r, Color col) {
    p.Fill(Shape::Polygon({{c.x, c.y - r},
                           {c.x + r * 0.25f, c.y - r * 0.25f},
                           {c.x + r, c.y},
                           {c.x + r * 0.25f, c.y + r * 0.25f},
                           {c.x, c.y + r},
                           {c.x - r * 0.25f, c.y + r * 0.25f},
                           {c.x - r, c.y},
                           {c.x - r * 0.25f, c.y - r * 0.25f}}),
           Paint::Solid(col));
}

}  // namespace

PixelBuffer ItemArt::Draw(const ItemDescription& item, int size) {
    PixelBuffer out(size, size);
    Painter painter(out);
    float s = static_cast<float>(size);
    if (item.tier >= 4) {
        // Tier 4 starts at 0.23, and the cap of 0.55 is reached at tier 20, so higher tiers do not
        // drown the item in light.
        float strength = std::min(0.55f, 0.15f + 0.02f * item.tier);
        painter.Glow({s / 2, s / 2}, s * 0.5f, item.palette.glow.WithAlpha(strength));
    }
    Sketch sketch(size, AngleOf(item.kind));
    // There is no default case: a kind without a branch here would get its glow and sparkles but
    // no shape.
    switch (item.kind) {
        case ItemKind::Dagger:
            Sword(sketch, item, true);
            break;
        case ItemKind::Sword:
            Sword(sketch, item, false);
            break;
        case ItemKind::Axe:
            Axe(sketch, item);
            break;
        case ItemKind::Mace:
            Mace(sketch, item);
            break;
        case ItemKind::Bow:
            Bow(sketch, item);
            break;
        case ItemKind::Hammer:
            Hammer(sketch, item);
            break;
        case ItemKind::Helmet:
            Helmet(sketch, item);
            break;
        case ItemKind::Shield:
            Shield(sketch, item);
            break;
        case ItemKind::Circlet:
            Circlet(sketch, item);
            break;
        case ItemKind::Wand:
            Wand(sketch, item);
            break;
        case ItemKind::Staff:
            Staff(sketch, item);
            break;
        case ItemKind::Hat:
            Hat(sketch, item);
            break;
    }
    // The glow is already in the buffer and the sparkles come later, so moving this call would
    // change what covers what.
    sketch.Render(out, Color::FromHex(0x1E1814));
    // Whole tens count: none below tier 10, one from 10, two from 20 and three from 30 on. The cap
    // also keeps the index within `spots`.
    int sparkles = std::min(3, item.tier / 10);
    const Vec2 spots[3] = {{0.18f, 0.2f}, {0.82f, 0.78f}, {0.2f, 0.8f}};
    for (int i = 0; i < sparkles; ++i)
        Sparkle(painter, spots[i] * s, s * 0.07f, Color::White().WithAlpha(0.9f));
    return out;
}

bool ItemArt::ParseKind(const std::string& text, ItemKind& out) {
    std::string t;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char ch : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t i = 0; i < kKindNames.size(); ++i) {
        // Takes the name in any case or the plain number, so "Sword" and "1" both give the sword,
        // while "01" matches nothing. On failure `out` keeps its old value.
        if (t == kKindNames[i] || t == std::to_string(i)) {
            out = static_cast<ItemKind>(i);
            return true;
        }
    }
    return false;
}

const char* ItemArt::KindName(ItemKind kind) {
    // The index is not checked, so `kind` must be one of the named values; a number cast to
    // ItemKind should come through ParseKind.
    return kKindNames[static_cast<size_t>(kind)];
}

}  // namespace yr
