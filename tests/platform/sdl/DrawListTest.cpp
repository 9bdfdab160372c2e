// A frame kept by the window and redrawn only where it changed must be the frame drawn whole;
// what changes under a solid part of a picture that stands as it stood is not redrawn.
#include "platform/sdl/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/TextureCache.h"

namespace yr {
namespace {

constexpr int kWidth = 200, kHeight = 150;

struct Target {
    Target()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool SameAs(const Target& other) const {
        return std::memcmp(surface->pixels, other.surface->pixels,
                           static_cast<size_t>(surface->pitch) * kHeight) == 0;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// A picture with clear corners `corner` pixels wide and every kind of alpha in a band along its
// top; the rest is solid.
struct Picture {
    Picture(SDL_Renderer* renderer, int w, int h, int corner, unsigned seed) {
        std::mt19937 random(seed);
        SDL_Texture* texture = TextureCache::CreateArgb(renderer, w, h);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inCorner =
                    (x < corner || x >= w - corner) && (y < corner || y >= h - corner);
                uint32_t alpha = inCorner ? 0 : y < 3 ? random() & 255 : 255;
                pixels[static_cast<size_t>(y) * w + x] = (random() & 0xFFFFFF) | (alpha << 24);
            }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        entry = TextureCache::EntryOf(texture, w, h);
        TextureCache::FindSolidRuns(entry);
    }
    ~Picture() { SDL_DestroyTexture(entry.texture); }
    TextureLru::Entry entry;
};

TEST(DrawListTest, ChangesHiddenUnderASolidPictureAreNotRedrawnAndTheKeptFrameStaysWhole) {
    Target kept, whole;
    Picture panel(kept.renderer, 120, 80, 10, 11), chip(kept.renderer, 12, 10, 2, 12);
    Picture panelThere(whole.renderer, 120, 80, 10, 11), chipThere(whole.renderer, 12, 10, 2, 12);
    int backdrop = 0, below = 0, screen = 0, above = 0;
    struct Frame {
        SDL_FPoint below;     // a chip under the panel
        float panelX, alpha;  // the panel, at (x, 30) and that opacity
        bool hidden;          // nothing seen changes from the frame before
    };
    const Frame frames[] = {
        {{70, 60}, 40, 255, false},  // the first frame: all of it
        {{73, 61}, 40, 255, true},   // moves inside the panel's solid middle
        {{90, 80}, 40, 255, true},
        {{41, 31}, 40, 255, false},  // into a clear corner: seen
        {{80, 70}, 40, 255, false},  // out of it again
        {{81, 70}, 41, 255, false},  // the panel moved: what it hid is no longer known
        {{82, 71}, 41, 255, true},
        {{83, 72}, 41, 200, false},  // a panel fading lets what is under it show
        {{84, 72}, 41, 200, false},
        {{85, 29}, 41, 255, false},  // half out of the panel, through its blended top rows
        {{86, 90}, 41, 255, false},
    };
    DrawList before, now;
    for (size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Frame& frame = frames[f];
        auto record = [&](DrawList& list, const Picture& p, const Picture& c) {
            list.Clear();
            list.SetOwner(&backdrop);
            list.Fill({0, 0, kWidth, kHeight}, {40, 30, 20, 255});
            list.SetOwner(&below);
            list.Copy(c.entry, nullptr, {frame.below.x, frame.below.y, 12, 10},
                      {255, 219, 77, 255});
            list.SetOwner(&screen);
            list.Copy(p.entry, nullptr, {frame.panelX, 30, 120, 80},
                      {255, 255, 255, static_cast<Uint8>(frame.alpha)});
            list.SetOwner(&above);
            list.Copy(c.entry, nullptr, {150, 100, 12, 10}, {255, 255, 255, 255});
        };
        DrawList there;
        record(there, panelThere, chipThere);
        there.PlayAll(whole.renderer, whole.surface);
        before.Swap(now);
        record(now, panel, chip);
        std::vector<SDL_Rect> changed = f == 0 ? std::vector<SDL_Rect>{{0, 0, kWidth, kHeight}}
                                               : DrawList::Changes(before, now, kWidth, kHeight);
        EXPECT_EQ(changed.empty(), frame.hidden);
        for (const SDL_Rect& r : changed) now.PlayIn(kept.renderer, r, kept.surface);
        SDL_RenderFlush(kept.renderer);
        EXPECT_TRUE(kept.SameAs(whole));
    }
}

// A text's picture has clear room round its letters: moving it changes only where the letters
// were and are.
TEST(DrawListTest, AMovedPictureChangesOnlyWhereItsPixelsAreNotClear) {
    Target t;
    std::vector<uint32_t> pixels(40 * 30, 0);
    for (int y = 12; y < 18; ++y)
        for (int x = 15; x < 25; ++x) pixels[static_cast<size_t>(y) * 40 + x] = 0xC0FFFFFFu;
    SDL_Texture* texture = TextureCache::CreateArgb(t.renderer, 40, 30);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 40 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureLru::Entry entry = TextureCache::EntryOf(texture, 40, 30);
    int owner = 0;
    DrawList before, now;
    before.SetOwner(&owner);
    before.Copy(entry, nullptr, {50, 50, 40, 30}, {255, 255, 255, 255});
    now.SetOwner(&owner);
    now.Copy(entry, nullptr, {53, 50, 40, 30}, {255, 255, 255, 255});
    long area = 0;
    for (const SDL_Rect& r : DrawList::Changes(before, now, kWidth, kHeight)) {
        area += static_cast<long>(r.w) * r.h;
        EXPECT_GE(r.x, 50 + 15 - 1);
        EXPECT_LE(r.x + r.w, 53 + 25 + 1);
        EXPECT_GE(r.y, 50 + 12 - 1);
        EXPECT_LE(r.y + r.h, 50 + 18 + 1);
    }
    EXPECT_GT(area, 0);
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace yr
