#include "art/BackgroundArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "platform/Threads.h"
#include "platform/art/Painter.h"

namespace yr {
namespace {

struct Theme {
    uint32_t top, bottom, brick, glow, floor;
};
constexpr std::array<Theme, 3> kThemes{{
    {0x4A2C22, 0x24160F, 0x6E3B2A, 0xFF8A3A, 0x5A3A24},
    {0x3A4450, 0x1C2129, 0x56616E, 0x7FD3F2, 0x3E4650},
    {0x3A2450, 0x1A0F26, 0x553A70, 0xD59BFF, 0x3A2A4A},
}};

uint32_t Hash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Later themes reuse the first three with their channels rotated.
Color ThemeColour(uint32_t rgb, int theme) {
    Color c = Color::FromHex(rgb);
    for (int i = 0; i < (theme / 3) % 3; ++i) c = {c.b, c.r, c.g, c.a};
    return c;
}

// Rows [rowBegin, rowEnd) of the wall; every pixel depends only on its own position.
void PaintRows(PixelBuffer& out, int theme, int rowBegin, int rowEnd) {
    const int width = out.Width(), height = out.Height();
    const Theme& t = kThemes[theme % kThemes.size()];
    auto col = [theme](uint32_t rgb) { return ThemeColour(rgb, theme); };
    Painter painter(out, rowBegin, rowEnd);
    painter.VerticalGradient(col(t.top), col(t.bottom));

    // Sized by the height: a wall wider than the game's shape (a wide window's sides) has more
    // bricks, not wider ones, and those of the middle stand where they do in a narrow wall.
    const float unit = height / static_cast<float>(BackgroundArt::kHeight);
    const float gameWidth = height * 9.0f / 16.0f;
    const float origin = (width - gameWidth) / 2;
    float floorTop = height * 0.86f;
    float brickH = height / 18.0f, brickW = gameWidth / 5.0f;
    for (int row = 0; brickH * row < floorTop; ++row) {
        float offset = (row % 2) * brickW / 2;
        for (int c = static_cast<int>(std::floor(-origin / brickW)) - 1;
             origin + c * brickW < width; ++c) {
            float shade = 0.82f + (Hash(row, c + 7) % 100) / 400.0f;
            float fade = 1.0f - 0.45f * (row * brickH / floorTop);
            Vec2 centre{origin + c * brickW + offset + brickW / 2, row * brickH + brickH / 2};
            Shape brick = Shape::Box(centre, {brickW / 2 - 1.5f * unit, brickH / 2 - 1.5f * unit},
                                     2.0f * unit);
            Color bc = Shade(col(t.brick), shade * fade);
            painter.Fill(brick, Paint::Linear(Shade(bc, 1.12f), centre - Vec2{0, brickH / 2},
                                              Shade(bc, 0.85f), centre + Vec2{0, brickH / 2}));
        }
    }
    float plank = height * 0.035f;
    for (int i = 0; floorTop + i * plank < height; ++i) {
        Vec2 centre{width / 2.0f, floorTop + i * plank + plank / 2};
        Color fc = Shade(col(t.floor), 0.9f + (Hash(i, 99) % 100) / 500.0f);
        painter.Fill(Shape::Box(centre, {width / 2.0f + 2 * unit, plank / 2 - 0.8f * unit}, unit),
                     Paint::Solid(fc));
    }
    painter.Glow({width / 2.0f, floorTop}, gameWidth * 0.75f, col(t.glow).WithAlpha(0.35f));
    painter.Glow({width / 2.0f, height * 0.45f}, gameWidth * 0.7f, Color::White().WithAlpha(0.06f));
}

}  // namespace

// A wall is the largest picture of a frame: its bands are painted side by side.
PixelBuffer BackgroundArt::Draw(int theme, int width, int height) {
    if (theme < 0) theme = -theme;
    PixelBuffer out(width, height);
    const int bands = ThreadsToShareAmong(4);
    const int rows = (height + bands - 1) / bands;
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands && b * rows < height; ++b)
        helpers.emplace_back(PaintRows, std::ref(out), theme, b * rows, (b + 1) * rows);
    PaintRows(out, theme, 0, rows);
    for (std::thread& h : helpers) h.join();
    return out;
}

}  // namespace yr
