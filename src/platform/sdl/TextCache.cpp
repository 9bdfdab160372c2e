#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <unordered_set>

#include "platform/sdl/SideBySide.h"
#include "platform/sdl/TextureCache.h"

namespace yr {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), lru_(kMaxEntries, kMaxBytes) {}

TextCache::~TextCache() {
    for (Pending& p : pending_) SDL_FreeSurface(p.rendered);
}

const TextureLru::Entry* TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth, TextAlign align) {
    if (text.empty()) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
           std::to_string(static_cast<int>(align));
    if (const TextureLru::Entry* e = lru_.Find(key)) return e->texture ? e : nullptr;
    Pending wanted{std::move(key), text, pixelSize, bold, wrapWidth, align};
    if (collecting_) {
        pending_.push_back(std::move(wanted));
        return nullptr;
    }
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return nullptr;
    return Keep(wanted.key, Render(font, wanted));
}

SDL_Surface* TextCache::Render(TTF_Font* font, const Pending& p) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (p.wrapWidth > 0 || p.text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, p.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : p.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, p.text.c_str(), white,
                                           static_cast<Uint32>(p.wrapWidth > 0 ? p.wrapWidth : 0));
    } else {
        s = TTF_RenderUTF8_Blended(font, p.text.c_str(), white);
    }
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Takes the surface.
const TextureLru::Entry* TextCache::Keep(const std::string& key, SDL_Surface* rendered) {
    TextureLru::Entry entry;
    if (rendered) {
        SDL_Texture* texture = TextureCache::CreateArgb(renderer_, rendered->w, rendered->h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, rendered->pixels, rendered->pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        entry = TextureCache::EntryOf(texture, rendered->w, rendered->h);
        SDL_FreeSurface(rendered);
    }
    const TextureLru::Entry* e = lru_.Put(key, entry);
    return e->texture ? e : nullptr;
}

// A font renders on one thread at a time: the texts of each weight in turn, the weights side
// by side, each text at its own size.
void TextCache::RenderCollected() {
    std::unordered_set<std::string> seen;
    std::erase_if(pending_, [&seen](const Pending& p) { return !seen.insert(p.key).second; });
    std::vector<Pending*> byWeight[2];
    for (Pending& p : pending_) byWeight[p.bold ? 1 : 0].push_back(&p);
    // Fonts are opened one after another: FreeType makes its faces on one thread at a time.
    for (const std::vector<Pending*>& texts : byWeight)
        if (!texts.empty()) fonts_.Get(texts.front()->pixelSize, texts.front()->bold);
    RunSideBySide(2, [this, &byWeight](size_t weight) {
        for (Pending* p : byWeight[weight])
            if (TTF_Font* font = fonts_.Get(p->pixelSize, p->bold)) p->rendered = Render(font, *p);
    });
}

void TextCache::KeepRendered() {
    for (Pending& p : pending_)
        if (!lru_.Find(p.key))
            Keep(p.key, p.rendered);
        else
            SDL_FreeSurface(p.rendered);
    pending_.clear();
}

}  // namespace yr
