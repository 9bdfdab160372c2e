/*
 * Paints small named shapes into a square buffer, with most measures given as shares of its side
 * so that a shape keeps its proportions at another size. Has is the gate for Draw, so a new shape
 * needs its name there as well as a branch in the chain. Later fills lie over earlier ones, which
 * is how the rims and the marks on top come about.
 */
#include "art/UiArt.h"

#include "platform/art/Painter.h"

namespace yr {

bool UiArt::Has(const std::string& name) {
    return name == "slot" || name == "glow" || name == "ring" || name == "circle" ||
           name == "badge" || name == "cross" || name == "level" || name == "spawn";
}

PixelBuffer UiArt::Draw(const std::string& name, int size) {
    if (!Has(name)) return {};
    PixelBuffer out(size, size);
    Painter p(out);
    float s = static_cast<float>(size), h = s / 2;
    Vec2 c{h, h};
    if (name == "slot") {
        // At size 96 the dark plate reaches 47 pixels from the centre and the gradient over it
        // 42.24, which leaves a rim of almost 5.
        p.Fill(Shape::Box(c, {h - 1, h - 1}, s * 0.16f),
               Paint::Solid(Color::FromHex(0x1A120E, 0.85f)));
        p.Fill(Shape::Box(c, {h - s * 0.06f, h - s * 0.06f}, s * 0.12f),
               Paint::Linear(Color::FromHex(0x5A4132, 0.9f), {h, 0}, Color::FromHex(0x3A2A20, 0.9f),
                             {h, s}));
        p.Glow({h, h * 0.7f}, s * 0.5f, Color::White().WithAlpha(0.08f));
    } else if (name == "glow") {
        p.Glow(c, h, Color::White());
    } else if (name == "ring") {
        p.Fill(Shape::Ring(c, h * 0.86f, s * 0.07f), Paint::Solid(Color::White()));
    } else if (name == "spawn") {  // where the next item lands: a soft light, not a hard ring
        p.Glow(c, h * 0.95f, Color::FromHex(0xFFF3C4, 0.55f));
        p.Fill(Shape::Ring(c, h * 0.8f, s * 0.025f), Paint::Solid(Color::FromHex(0xFFF3C4, 0.6f)));
    } else if (name == "circle") {
        p.Fill(Shape::Circle(c, h - 1), Paint::Solid(Color::White()));
    } else if (name == "level") {
        // The second disc is smaller, 40.32 against 47 pixels at size 96, so the first shows as a
        // dark rim.
        p.Fill(Shape::Circle(c, h - 1), Paint::Solid(Color::FromHex(0x1E1814, 0.92f)));
        p.Fill(Shape::Circle(c, h * 0.84f), Paint::Solid(Color::FromHex(0x4A3426)));
    } else if (name == "cross") {
        Paint red = Paint::Solid(Color::FromHex(0xE8322A, 0.9f));
        p.Fill(Shape::Capsule({s * 0.18f, s * 0.18f}, {s * 0.82f, s * 0.82f}, s * 0.06f), red);
        p.Fill(Shape::Capsule({s * 0.82f, s * 0.18f}, {s * 0.18f, s * 0.82f}, s * 0.06f), red);
    } else if (name == "badge") {
        p.Fill(Shape::Circle(c, h - 1), Paint::Solid(Color::FromHex(0x7A1010)));
        p.Fill(Shape::Circle(c, h - s * 0.07f), Paint::Solid(Color::FromHex(0xE8322A)));
        // This bar and the dot painted next form an exclamation mark.
        p.Fill(Shape::Capsule({h, s * 0.24f}, {h, s * 0.56f}, s * 0.07f),
               Paint::Solid(Color::White()));
        p.Fill(Shape::Circle({h, s * 0.74f}, s * 0.075f), Paint::Solid(Color::White()));
    }
    return out;
}

}  // namespace yr
