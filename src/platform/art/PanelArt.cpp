#include "platform/art/PanelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/art/Painter.h"

namespace yr {
namespace {

unsigned Byte(float v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// Built for every panel of every frame, so without printf: the sizes in tenths and the shine
// in hundredths, as the cache tells panels apart.
std::string PanelLook::Key() const {
    std::string key = "panel:";
    key.reserve(64);
    auto number = [&key](long value) { key += std::to_string(value); };
    auto colour = [&key](const Color& c) {
        static const char kHex[] = "0123456789abcdef";
        for (float channel : {c.r, c.g, c.b, c.a}) {
            const int b = Byte(channel);
            key += kHex[b >> 4];
            key += kHex[b & 15];
        }
    };
    number(width);
    key += 'x';
    number(height);
    for (float tenths : {radius, rim}) {
        key += ':';
        number(std::lround(tenths * 10.0f));
    }
    key += ':';
    colour(fill);
    key += ':';
    colour(rimColour);
    key += ':';
    number(std::lround(shine * 100.0f));
    return key;
}

PixelBuffer PanelArt::Draw(const PanelLook& look) {
    int w = std::clamp(look.width, 1, 2048), h = std::clamp(look.height, 1, 2048);
    PixelBuffer out(w, h);
    Painter p(out);
    float radius = std::clamp(look.radius, 0.0f, std::min(w, h) / 2.0f);
    Vec2 centre{w / 2.0f, h / 2.0f};
    Vec2 half{w / 2.0f, h / 2.0f};
    Color fill = look.fill;
    if (look.rim > 0) {
        p.Fill(Shape::Box(centre, half, radius), Paint::Solid(look.rimColour));
        half = half - Vec2{look.rim, look.rim};
        radius = std::max(0.0f, radius - look.rim);
    }
    if (half.x > 0 && half.y > 0) {
        // Painted straight onto the rim (not blended) so that a translucent fill stays so.
        Shape inner = Shape::Box(centre, half, radius);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float cover = std::clamp(0.5f - inner.Distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                if (cover <= 0) continue;
                Color under = out.At(x, y);
                Color c = Mix(under, fill, cover);
                if (look.rim <= 0) c = fill.WithAlpha(fill.a * cover);
                out.Set(x, y, c);
            }
        if (look.shine > 0) {
            // The lit top fades out towards the middle instead of ending in an edge, which
            // used to cut through the text of tall panels.
            const float top = centre.y - half.y;
            const float depth = std::min(half.y * 0.9f, std::max(12.0f, half.y * 0.35f));
            for (int y = 0; y < h; ++y) {
                float t = (y + 0.5f - top) / depth;
                if (t < 0 || t >= 1) continue;
                float a = look.shine * (1 - t) * (1 - t);
                for (int x = 0; x < w; ++x) {
                    float cover =
                        std::clamp(0.5f - inner.Distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                    if (cover <= 0) continue;
                    Color under = out.At(x, y);
                    out.Set(x, y, Mix(under, Color::White().WithAlpha(under.a), a * cover));
                }
            }
        }
    }
    return out;
}

}  // namespace yr
