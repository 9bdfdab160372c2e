// The window's own drawing of plain copies must leave exactly the pixels SDL's software
// renderer leaves, for every alpha, colour change, fractional place and clip.
#include "platform/sdl/SurfaceCompositor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl/IndexedPicture.h"
#include "platform/sdl/TextureCache.h"

namespace yr {
namespace {

struct Target {
    explicit Target(Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> Read(uint32_t mask) const {
        std::vector<uint32_t> out;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                out.push_back(
                    static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] &
                    mask);
        return out;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Every kind of alpha, mixed pixel by pixel, or in runs of a kind (`run` pixels), as sprites
// have them: wide clear and solid parts are drawn a different way.
SDL_Texture* RandomTexture(SDL_Renderer* renderer, std::mt19937& random, int w, int h,
                           SDL_BlendMode mode, size_t run = 1) {
    SDL_Texture* texture = TextureCache::CreateArgb(renderer, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const size_t kind = i / run;
        uint32_t alpha = kind % 5 == 0 ? 0 : kind % 5 == 1 ? 255 : random() & 255;
        pixels[i] = (random() & 0xFFFFFF) | (alpha << 24);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, mode);
    return texture;
}

// Records the same commands in both targets' terms and plays them, once through SDL alone and
// once with the compositor, over the same random background.
TEST(SurfaceCompositorTest, DrawsWhatTheSoftwareRendererDraws) {
    struct Case {
        const char* name;
        Uint32 format;
        uint32_t mask;
    };
    for (const Case& target : {Case{"ARGB8888", SDL_PIXELFORMAT_ARGB8888, 0xFFFFFFFFu},
                               Case{"RGB888", SDL_PIXELFORMAT_RGB888, 0x00FFFFFFu}}) {
        SCOPED_TRACE(target.name);
        std::vector<std::vector<uint32_t>> results;
        for (bool direct : {false, true}) {
            Target t(target.format);
            std::mt19937 random(7);
            SDL_Texture* blended = RandomTexture(t.renderer, random, 37, 23, SDL_BLENDMODE_BLEND);
            SDL_Texture* opaque = RandomTexture(t.renderer, random, 30, 30, SDL_BLENDMODE_NONE);
            SDL_Texture* runs = RandomTexture(t.renderer, random, 61, 19, SDL_BLENDMODE_BLEND, 13);
            // As the caches keep them, telling where the pixels are, and one without.
            TextureLru::Entry b = TextureCache::EntryOf(blended, 37, 23), o,
                              r = TextureCache::EntryOf(runs, 61, 19);
            o.texture = opaque, o.width = 30, o.height = 30, o.serial = 2;
            ASSERT_TRUE(b.pixels && r.pixels);
            // An opaque picture of bands kept indexed: copies of its own size are the window's,
            // the rest the renderer's.
            std::vector<uint32_t> bands(50 * 40);
            for (size_t i = 0; i < bands.size(); ++i)
                bands[i] = 0xFF000000u | ((i % 50) / 7 * 0x203040u + (i / 50) * 0x10101u);
            TextureLru::Entry w;
            w.indexed = IndexedPicture::From(bands.data(), 50, 40, 50);
            w.width = 50, w.height = 40, w.opaque = true, w.serial = 3;
            ASSERT_TRUE(w.indexed);
            DrawList list;
            list.Fill({0, 0, 160, 120}, {40, 30, 20, 255});
            list.Copy(o, nullptr, {5.7f, 3.2f, 30, 30}, {255, 255, 255, 255});
            const SDL_Color mods[] = {
                {255, 255, 255, 255}, {0, 0, 0, 140}, {255, 255, 255, 77}, {200, 90, 30, 255}};
            float x = -6.5f;
            for (const SDL_Color& mod : mods) {
                list.Copy(b, nullptr, {x, 10.25f, 37, 23}, mod);
                SDL_Rect part{4, 3, 20, 15};
                list.Copy(b, &part, {x + 3.9f, 50.6f, 20, 15}, mod);
                list.Copy(r, nullptr, {x - 1.0f, 96.0f, 61, 19}, mod);
                x += 41.3f;
            }
            SDL_Rect clip{20, 60, 70, 40};
            list.SetClip(&clip);
            list.Copy(b, nullptr, {10.5f, 70.5f, 37, 23}, {0, 0, 0, 140});
            list.Copy(b, nullptr, {60.2f, 80.9f, 37, 23}, {255, 255, 255, 255});
            list.Fill({30, 90, 100, 20}, {10, 200, 30, 255});
            list.Fill({15, 55, 90, 30}, {30, 20, 16, 184});
            list.Copy(w, nullptr, {60.5f, 20, 50, 40}, {255, 255, 255, 255});
            SDL_Rect band{9, 5, 30, 20};
            list.Copy(w, &band, {25, 60.7f, 30, 20}, {255, 255, 255, 255});
            list.SetClip(nullptr);
            list.Copy(w, nullptr, {110, 70, 50, 40}, {255, 255, 255, 255});
            list.Copy(w, nullptr, {100, 3, 50, 40}, {200, 100, 50, 255});  // tinted: SDL's
            list.Copy(w, nullptr, {2, 80, 60, 30}, {255, 255, 255, 255});  // scaled: SDL's
            for (Uint8 alpha : {1, 77, 128, 184, 254})
                list.Fill({alpha / 2.0f, 20.0f + alpha / 4, 61, 13}, {200, 130, 255, alpha});
            list.Copy(b, nullptr, {100, 90, 44, 30}, {255, 255, 255, 255});  // scaled: SDL's
            list.Copy(b, nullptr, {120, 5, 37, 23}, {255, 255, 255, 255}, 30.0f);
            list.PlayIn(t.renderer, SDL_Rect{0, 0, 160, 120}, direct ? t.surface : nullptr);
            list.PlayIn(t.renderer, SDL_Rect{13, 17, 41, 29}, direct ? t.surface : nullptr);
            SDL_RenderFlush(t.renderer);
            results.push_back(t.Read(target.mask));
            SDL_DestroyTexture(blended);
            SDL_DestroyTexture(opaque);
            SDL_DestroyTexture(runs);
        }
        int differing = 0;
        for (size_t i = 0; i < results[0].size(); ++i) differing += results[0][i] != results[1][i];
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace yr
