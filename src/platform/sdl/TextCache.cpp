/*
 * Renders texts with SDL_ttf and keeps them as textures under a string key that also holds size,
 * weight, wrap width and alignment. Get looks in the LRU, then among surfaces rendered ahead, and
 * renders only if both miss; while collecting, it queues such a miss instead. Queued texts go
 * through RenderCollected, then either KeepRendered makes textures or TakeRendered hands the
 * surfaces over. KeepRendered also stores the keys asked for, from which RenderFirstFrame can
 * render again.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <unordered_set>

#include "platform/sdl/TextureCache.h"

namespace yr {

// The font library is held by reference, so it must outlive the cache.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), lru_(kMaxEntries, kMaxBytes) {}

// Surfaces not yet turned into textures or handed over still belong to the cache. Freeing a null
// one, from a text that was never rendered, does nothing.
TextCache::~TextCache() {
    for (Pending& p : pending_) SDL_FreeSurface(p.rendered);
    for (auto& [key, surface] : preloaded_) SDL_FreeSurface(surface);
}

// The text, then the unit separator and the rest: size, weight, wrap width and one digit of
// alignment.
std::string TextCache::KeyOf(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                             TextAlign align) {
    // "Score" at size 24, bold, wrap width 300 and alignment 1 ends in "24b3001" after the
    // separator.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
           std::to_string(static_cast<int>(align));
    return key;
}

// Searching for the separator from the end lets the text contain one itself. In "24b3001" the
// weight is at 2, the last character is the alignment and "300" between them is the wrap width.
// out may be filled even when the result is false.
bool TextCache::FromKey(const std::string& key, Pending& out) {
    const size_t cut = key.rfind('\x1f');
    if (cut == std::string::npos || cut == 0 || key.size() < cut + 4) return false;
    const std::string rest = key.substr(cut + 1);
    const size_t weight = rest.find_first_of("br");
    if (weight == std::string::npos || weight == 0 || weight + 2 > rest.size()) return false;
    const std::string size = rest.substr(0, weight),
                      wrap = rest.substr(weight + 1, rest.size() - weight - 2);
    const char align = rest.back();
    const auto digits = [](const std::string& t) {
        // At most five digits, so std::stoi cannot overflow and throw.
        return !t.empty() && t.size() < 6 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(size) || !digits(wrap) || align < '0' || align > '2') return false;
    out = Pending{key,
                  key.substr(0, cut),
                  std::stoi(size),
                  rest[weight] == 'b',
                  std::stoi(wrap),
                  static_cast<TextAlign>(align - '0')};
    // Rebuilding the key rejects spellings KeyOf would not produce, such as size "024", which Get
    // could never match.
    return KeyOf(out.text, out.pixelSize, out.bold, out.wrapWidth, out.align) == key;
}

TextCache::Preloaded TextCache::RenderFirstFrame(const PictureCache& cache, FontLibrary& fonts) {
    Preloaded texts;
    for (const std::string& key : cache.FirstFrameKeys(PictureCache::kTexts)) {
        Pending p;
        // Malformed and repeated keys are skipped, as are texts whose font or rendering fails; the
        // caller owns the surfaces returned.
        if (!FromKey(key, p) || texts.count(key)) continue;
        if (TTF_Font* font = fonts.Get(p.pixelSize, p.bold))
            if (SDL_Surface* rendered = Render(font, p)) texts.emplace(key, rendered);
    }
    return texts;
}

// Takes ownership of the surfaces and frees those left from before, so passing an empty map just
// drops them.
void TextCache::UsePreloaded(Preloaded texts) {
    for (auto& [key, surface] : preloaded_) SDL_FreeSurface(surface);
    preloaded_ = std::move(texts);
}

const TextureLru::Entry* TextCache::Get(const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth, TextAlign align) {
    if (text.empty()) return nullptr;
    std::string key = KeyOf(text, pixelSize, bold, wrapWidth, align);
    // Noted before the lookup, so texts already in the cache also reach the list that KeepRendered
    // stores.
    if (collecting_) collected_.push_back(key);
    // An entry without a texture records a failed rendering, which is not tried again while the
    // entry lasts.
    if (const TextureLru::Entry* e = lru_.Find(key)) return e->texture ? e : nullptr;
    if (auto early = preloaded_.find(key); early != preloaded_.end()) {
        SDL_Surface* rendered = early->second;
        // Removed from the map before Keep frees the surface, or the destructor would free it a
        // second time.
        preloaded_.erase(early);
        return Keep(key, rendered);
    }
    Pending wanted{std::move(key), text, pixelSize, bold, wrapWidth, align};
    if (collecting_) {
        pending_.push_back(std::move(wanted));
        return nullptr;
    }
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    // Nothing is stored when the font is missing, so the next call tries again.
    if (!font) return nullptr;
    return Keep(wanted.key, Render(font, wanted));
}

SDL_Surface* TextCache::Render(TTF_Font* font, const Pending& p) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    // A line break needs the wrapped renderer even without a wrap width; a width of 0 then breaks
    // at line breaks only.
    if (p.wrapWidth > 0 || p.text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font, p.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : p.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, p.text.c_str(), white,
                                           static_cast<Uint32>(p.wrapWidth > 0 ? p.wrapWidth : 0));
    } else {
        s = TTF_RenderUTF8_Blended(font, p.text.c_str(), white);
    }
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;  // as it mostly comes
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
    // A null surface is stored too, which is how Get remembers the failure.
    const TextureLru::Entry* e = lru_.Put(key, entry);
    return e->texture ? e : nullptr;
}

// The texts of one weight after the other's, each at its own size: rendering two weights side
// by side crashed now and then inside SDL_ttf.
void TextCache::RenderCollected() {
    std::unordered_set<std::string> seen;
    // Keeps the first request for each key, so a text asked for five times is rendered once.
    std::erase_if(pending_, [&seen](const Pending& p) { return !seen.insert(p.key).second; });
    for (Pending& p : pending_)
        if (TTF_Font* font = fonts_.Get(p.pixelSize, p.bold)) p.rendered = Render(font, p);
}

TextCache::Preloaded TextCache::TakeRendered() {
    Preloaded texts;
    // The map takes each surface over; one whose key is already there is freed, and texts that
    // failed to render are left out.
    for (Pending& p : pending_)
        if (p.rendered && !texts.emplace(p.key, p.rendered).second) SDL_FreeSurface(p.rendered);
    pending_.clear();
    collected_.clear();
    return texts;
}

void TextCache::KeepRendered() {
    for (Pending& p : pending_)
        if (!lru_.Find(p.key))
            Keep(p.key, p.rendered);
        else
            SDL_FreeSurface(p.rendered);
    pending_.clear();
    // What was read ahead and not drawn again is of no more use; the next start reads what
    // this one drew.
    UsePreloaded({});
    std::vector<std::string> keys;
    std::unordered_set<std::string> noted;
    // Keeps the order in which the texts were first asked for, each once.
    for (const std::string& key : collected_)
        if (noted.insert(key).second) keys.push_back(key);
    collected_.clear();
    pictures_.NoteFirstFrame(keys, PictureCache::kTexts);
}

}  // namespace yr
