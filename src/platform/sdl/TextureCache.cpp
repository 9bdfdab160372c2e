#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <vector>

namespace yr {

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteFactory& factory)
    : renderer_(renderer), factory_(factory), lru_(600, 48u << 20) {}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const PixelBuffer& pixels) {
    if (pixels.Empty()) return nullptr;
    // ARGB8888 is what both renderers blit fastest; converting once here spares every frame.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.Width(), pixels.Height());
    if (!t) return nullptr;
    std::vector<uint8_t> argb(pixels.Bytes8().size());
    SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(),
                      pixels.Pitch(), SDL_PIXELFORMAT_ARGB8888, argb.data(), pixels.Pitch());
    SDL_UpdateTexture(t, nullptr, argb.data(), pixels.Pitch());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const TextureLru::Entry* TextureCache::Get(const std::string& sprite, bool greyed) {
    if (sprite.empty()) return nullptr;
    std::string key = greyed ? sprite + "#grey" : sprite;
    const TextureLru::Entry* e = lru_.Find(key);
    if (!e) {
        PixelBuffer pixels = factory_.Make(sprite);
        if (greyed) pixels = pixels.Greyed();
        TextureLru::Entry entry{Upload(renderer_, pixels), pixels.Width(), pixels.Height()};
        e = lru_.Put(key, entry);
    }
    return e->texture ? e : nullptr;
}

}  // namespace yr
