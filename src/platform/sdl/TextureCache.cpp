#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unordered_set>
#include <vector>

namespace yr {

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteFactory& factory)
    : renderer_(renderer), factory_(factory), lru_(600, 48u << 20) {}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const PixelBuffer& pixels) {
    if (pixels.Empty()) return nullptr;
    // ARGB8888 is what both renderers blit fastest; converting once here spares every frame.
    SDL_Texture* t = CreateArgb(renderer, pixels.Width(), pixels.Height());
    if (!t) return nullptr;
    std::vector<uint8_t> argb(pixels.Bytes8().size());
    SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(),
                      pixels.Pitch(), SDL_PIXELFORMAT_ARGB8888, argb.data(), pixels.Pitch());
    SDL_UpdateTexture(t, nullptr, argb.data(), pixels.Pitch());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void TextureCache::PaintCollected() {
    std::vector<Pending> work;
    std::unordered_set<std::string> seen;
    for (Pending& p : pending_)
        if (seen.insert(p.key).second) work.push_back(std::move(p));
    pending_.clear();
    std::vector<PixelBuffer> pictures(work.size());
    std::vector<char> painted(work.size(), 0);
    std::atomic<size_t> next{0};
    auto paintSome = [&] {
        for (size_t i; (i = next++) < work.size();) {
            bool fresh = false;
            pictures[i] = Obtain(work[i].key, work[i].paint, fresh);
            painted[i] = fresh;
        }
    };
    const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4) - 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers && static_cast<size_t>(i + 1) < work.size(); ++i)
        threads.emplace_back(paintSome);
    paintSome();
    for (std::thread& t : threads) t.join();
    // Textures are made on this thread only: the renderer is not shared.
    for (size_t i = 0; i < work.size(); ++i) {
        if (painted[i]) pictures_.Store(work[i].key, pictures[i]);
        if (!lru_.Find(work[i].key)) Keep(work[i].key, pictures[i]);
    }
}

// A clip's frames come from the network: they are never kept.
PixelBuffer TextureCache::Obtain(const std::string& key, const std::function<PixelBuffer()>& paint,
                                 bool& painted) const {
    const bool keepable = key.rfind("clip/", 0) != 0;
    PixelBuffer pixels;
    if (keepable && pictures_.Load(key, pixels)) return pixels;
    pixels = paint();
    painted = keepable;
    return pixels;
}

const TextureLru::Entry* TextureCache::KeepPainted(const std::string& key,
                                                   const std::function<PixelBuffer()>& paint) {
    bool painted = false;
    PixelBuffer pixels = Obtain(key, paint, painted);
    if (painted) pictures_.Store(key, pixels);
    return Keep(key, pixels);
}

SDL_Texture* TextureCache::CreateArgb(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                          std::strcmp(info.name, "software") == 0;
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                             width, height);
}

const TextureLru::Entry* TextureCache::Keep(const std::string& key, const PixelBuffer& pixels) {
    TextureLru::Entry entry{Upload(renderer_, pixels), pixels.Width(), pixels.Height()};
    // Opaque pictures (backgrounds) need no blending: a plain copy is much cheaper.
    if (entry.texture && pixels.OpaqueCount() == pixels.Width() * pixels.Height()) {
        bool opaque = true;
        for (size_t i = 3; opaque && i < pixels.Bytes8().size(); i += 4)
            opaque = pixels.Bytes8()[i] == 255;
        if (opaque) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
    }
    const TextureLru::Entry* e = lru_.Put(key, entry);
    return e->texture ? e : nullptr;
}

const TextureLru::Entry* TextureCache::Make(const std::string& key, const std::string& sprite,
                                            bool greyed, bool faded, int width, int height) {
    auto paint = [this, sprite, greyed, faded, width, height] {
        PixelBuffer pixels = factory_.Make(sprite, width, height);
        if (greyed) pixels = pixels.Greyed();
        if (faded) pixels = pixels.Faded(kFade);
        return pixels;
    };
    if (collecting_) {
        pending_.push_back({key, paint});
        return nullptr;
    }
    return KeepPainted(key, paint);
}

const TextureLru::Entry* TextureCache::Panel(const PanelLook& look) {
    if (!exactSizes_ || look.width <= 0 || look.height <= 0 || look.width > 2048 ||
        look.height > 2048)
        return nullptr;
    std::string key = look.Key();
    if (const TextureLru::Entry* e = lru_.Find(key)) return e->texture ? e : nullptr;
    // Like pictures: painted once the same panel has been asked for in two frames running.
    Asked& asked = asked_[key];
    bool steady = asked.frame > 0 && asked.frame + 1 >= frame_;
    if (!collecting_) asked.frame = frame_;
    const bool first = FirstFrame() && look.width * look.height <= kFirstFrameExactArea;
    if (!first && (!steady || exactThisFrame_ >= kExactPerFrame)) return nullptr;
    if (collecting_) {
        pending_.push_back({key, [look] { return PanelArt::Draw(look); }});
        return nullptr;
    }
    ++exactThisFrame_;
    asked_.erase(key);
    return KeepPainted(key, [&look] { return PanelArt::Draw(look); });
}

const TextureLru::Entry* TextureCache::Get(const std::string& sprite, bool greyed, int width,
                                           int height, bool faded) {
    if (sprite.empty()) return nullptr;
    std::string base = sprite + (greyed ? "#grey" : "") + (faded ? "#fade" : "");
    if (exactSizes_ && width > 0 && height > 0 && width <= 2048 && height <= 2048) {
        std::string key = base + "@" + std::to_string(width) + "x" + std::to_string(height);
        if (const TextureLru::Entry* e = lru_.Find(key)) return e->texture ? e : nullptr;
        Asked& asked = asked_[base];
        bool steady = asked.width == width && asked.height == height && asked.frame + 1 >= frame_;
        if (!collecting_) asked = {width, height, frame_};  // a look ahead asks nothing
        const bool firstFrameExact =
            FirstFrame() && (width * height <= kFirstFrameExactArea || pictures_.Has(key));
        if (firstFrameExact || (steady && exactThisFrame_ < kExactPerFrame)) {
            ++exactThisFrame_;
            return Make(key, sprite, greyed, faded, width, height);
        }
    }
    if (const TextureLru::Entry* e = lru_.Find(base)) return e->texture ? e : nullptr;
    return Make(base, sprite, greyed, faded, 0, 0);
}

}  // namespace yr
