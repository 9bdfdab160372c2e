/*
 * Paints the advert clips frame by frame. Every frame starts as a fresh Backdrop, then item
 * pictures from ItemArt are stamped on it and, in the anvil clip, shapes are painted straight onto
 * it. Motion depends on the frame number alone, with cycles that fit kFrames, so a change to
 * kFrames must keep the 6-frame and 10-frame steps in mind. Names and Paint must list the same
 * clips.
 */
#include "art/HouseClips.h"

#include <cmath>

#include "art/ItemArt.h"
#include "platform/art/Painter.h"
#include "platform/art/Shape.h"

namespace yr {

namespace {

// Paints `picture` over `frame` with its centre at (cx, cy).
void Stamp(PixelBuffer& frame, const PixelBuffer& picture, int cx, int cy) {
    // Halves are rounded down: a picture 113 wide at centre 80 starts at x = 24.
    const int x0 = cx - picture.Width() / 2, y0 = cy - picture.Height() / 2;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color c = picture.At(x, y);
            // The alpha is handed over separately, with the colour itself made opaque, so it is
            // not given twice.
            if (c.a > 0.0f) frame.Blend(x0 + x, y0 + y, {c.r, c.g, c.b, 1.0f}, c.a);
        }
}

PixelBuffer Backdrop(float t) {
    PixelBuffer frame(HouseClips::kSize, HouseClips::kSize);
    Painter painter(frame);
    painter.VerticalGradient(Color::FromHex(0x3A2418), Color::FromHex(0x120A08));
    const float s = HouseClips::kSize;
    // The glow's radius swings by 6.4 pixels around 60.8. One full sine wave spans the clip, so
    // the last frame leads back into the first.
    painter.Glow({s / 2, s / 2}, s * (0.38f + 0.04f * std::sin(t * 6.283f)),
                 Color::FromHex(0xFF9A3A, 0.55f));
    return frame;
}

std::vector<PixelBuffer> ForgeRun() {
    std::vector<PixelBuffer> frames;
    for (int i = 0; i < HouseClips::kFrames; ++i) {
        const float t = static_cast<float>(i) / HouseClips::kFrames;
        PixelBuffer frame = Backdrop(t);
        // Five steps of six frames, tiers 0 to 4. Doubled for ItemArt below they become 0 to 8, so
        // the glow appears from the third step and the gem from the fourth.
        const int tier = i / 6;
        // The new item appears enlarged and shrinks back within two frames: 1.18, 1.09, then 1.0,
        // giving pictures of 113, 104 and 96 pixels.
        const float pop = 1.0f + 0.18f * std::max(0.0f, 1.0f - (i % 6) / 2.0f);
        PixelBuffer item =
            ItemArt::Draw({ItemKind::Sword, ItemPalette::FromIndices(tier + 2, tier % 2), tier * 2},
                          static_cast<int>(96 * pop));
        Stamp(frame, item, HouseClips::kSize / 2, HouseClips::kSize / 2);
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::vector<PixelBuffer> AnvilDrop() {
    std::vector<PixelBuffer> frames;
    // The hammer looks the same in every frame, so it is drawn once, outside the loop.
    const PixelBuffer hammer =
        ItemArt::Draw({ItemKind::Hammer, ItemPalette::FromIndices(4, 1), 4}, 84);
    for (int i = 0; i < HouseClips::kFrames; ++i) {
        const float t = static_cast<float>(i) / HouseClips::kFrames;
        PixelBuffer frame = Backdrop(t);
        Painter painter(frame);
        painter.Fill(Shape::Box({80, 128}, {44, 10}, 4), Paint::Solid(Color::FromHex(0x5A5A66)));
        const int beat = i % 10;
        // Falls over beats 0 to 4, is lowest at beat 5 and rises again: the centre goes from y =
        // 30 to 90 and back, three times in 30 frames.
        const float drop = beat < 5 ? beat / 5.0f : 1.0f - (beat - 5) / 5.0f;
        Stamp(frame, hammer, 80, static_cast<int>(30 + 60 * drop));
        if (beat >= 4 && beat <= 7)
            for (int k = 0; k < 6; ++k) {
                // The angles run from 3.4 to 5.9 radians, where the sine is negative, so the
                // sparks fly upward from the anvil's top edge at y = 118. Their distance grows by
                // 10 a frame, from 12 to 42.
                const float a = 3.4f + k * 0.5f, r = 12.0f + (beat - 4) * 10.0f;
                painter.Fill(Shape::Circle({80 + r * std::cos(a), 118 + r * std::sin(a)}, 3.0f),
                             Paint::Solid(Color::FromHex(0xFFE07A)));
            }
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace

const std::vector<std::string>& HouseClips::Names() {
    static const std::vector<std::string> names = {"forge-run", "anvil-drop"};
    return names;
}

std::vector<PixelBuffer> HouseClips::Paint(const std::string& name) {
    if (name == "forge-run") return ForgeRun();
    if (name == "anvil-drop") return AnvilDrop();
    return {};
}

}  // namespace yr
