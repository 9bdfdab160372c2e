#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/TextureCache.h"

namespace yr {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), lru_(kMaxEntries, kMaxBytes) {}

SDL_Texture* TextCache::Upload(SDL_Surface* rendered) const {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Texture* texture = TextureCache::CreateArgb(renderer_, argb->w, argb->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    SDL_FreeSurface(argb);
    return texture;
}

const TextureLru::Entry* TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth, TextAlign align) {
    if (text.empty()) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
           std::to_string(static_cast<int>(align));
    if (const TextureLru::Entry* e = lru_.Find(key)) return e->texture ? e : nullptr;
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                           static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    } else {
        s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    TextureLru::Entry entry;
    if (s) {
        entry.texture = Upload(s);
        entry.width = s->w;
        entry.height = s->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    const TextureLru::Entry* e = lru_.Put(key, entry);
    return e->texture ? e : nullptr;
}

}  // namespace yr
