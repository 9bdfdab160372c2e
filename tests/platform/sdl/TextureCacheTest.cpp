#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlRuntime.h"

namespace yr {
namespace {

// A software renderer drawing into a surface, and a painter that paints any size asked.
struct Painting {
    SdlRuntime sdl;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SpriteFactory factory;
    int painted = 0;
    Painting() {
        factory.RegisterPrefix("dot", [this](const std::string&, int w, int h) {
            ++painted;
            PixelBuffer p(w > 0 ? w : 10, h > 0 ? h : 10);
            p.Set(0, 0, Color::White());
            return p;
        });
    }
    ~Painting() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// A picture is painted at the size it is drawn once that size holds for two frames; after a
// resize it waits until the size has held for a moment, so that a window being dragged does
// not paint (and keep) a picture at every size it passes through.
TEST(TextureCacheTest, APictureIsPaintedAtItsSizeOnceTheSizeHoldsAndAfterAResizeOnceItSettles) {
    Painting p;
    TextureCache cache(p.renderer, p.factory);
    cache.SetExactSizes(true);
    auto frame = [&](int size) {
        cache.BeginFrame();
        const TextureLru::Entry* e = cache.Get("dot/a", false, size, size);
        return e ? e->width : -1;
    };
    frame(20);  // the first frame paints its pictures at their sizes
    EXPECT_EQ(frame(20), 20);
    EXPECT_EQ(frame(30), 10) << "a size seen once is the default picture, scaled";
    EXPECT_EQ(frame(30), 30) << "held for two frames: painted at it";

    cache.HoldExactSizes();
    const int before = p.painted;
    for (uint64_t i = 0; i + 1 < TextureCache::kSettleFrames; ++i)
        EXPECT_EQ(frame(40 + static_cast<int>(i % 2)), 10) << "frame " << i << " of the resize";
    EXPECT_EQ(p.painted, before) << "nothing painted while the size settles";
    EXPECT_EQ(frame(41), 41) << "settled: painted once at the size it came to";
    EXPECT_EQ(frame(41), 41);
}

}  // namespace
}  // namespace yr
