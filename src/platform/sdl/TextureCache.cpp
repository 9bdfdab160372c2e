/*
 * Turns sprite and panel requests into cached textures, at once or by noting them and painting
 * several together. Get and Panel look a key up through Found; on a miss the paint function goes
 * to KeepPainted, or into pending_ while collecting. Both routes meet in Prepare, which reads the
 * kept picture or paints it, and in Keep, which puts it into lru_ as indexed pixels or a texture.
 * The batch route needs its order: Collect(true), the requests, then PaintCollected. Prepare
 * leaves the renderer alone, so it can run on painting threads.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "platform/sdl/IndexedPicture.h"
#include "platform/sdl/SideBySide.h"

namespace yr {

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteFactory& factory)
    : renderer_(renderer), factory_(factory), lru_(600, 48u << 20) {}

// The caller owns the texture returned. The blend mode set here also carries picture.Opaque() to
// EntryOf, which reads it back to fill entry.opaque.
SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const ArgbPicture& picture) {
    if (picture.Empty()) return nullptr;
    SDL_Texture* t = CreateArgb(renderer, picture.Width(), picture.Height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, picture.Data(), picture.Pitch());
    // Opaque pictures (backgrounds) need no blending: a plain copy is much cheaper.
    SDL_SetTextureBlendMode(t, picture.Opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

// What was collected, each picture once.
std::vector<TextureCache::Pending> TextureCache::TakePending() {
    std::vector<Pending> work;
    std::unordered_set<std::string> seen;
    // The first request for a key wins and keeps its place in the order; later ones are dropped
    // with pending_.
    for (Pending& p : pending_)
        if (seen.insert(p.key).second) work.push_back(std::move(p));
    pending_.clear();
    return work;
}

void TextureCache::PaintCollected() {
    std::vector<Pending> work = TakePending();
    // Sized up front, so that painting threads write to separate elements and nothing reallocates
    // under them.
    std::vector<ArgbPicture> pictures(work.size());
    // Those read ahead are taken as they are; only the rest is painted, side by side.
    std::vector<size_t> toPaint;
    for (size_t i = 0; i < work.size(); ++i) {
        auto early = preloaded_.find(work[i].key);
        if (early != preloaded_.end())
            pictures[i] = std::move(early->second);
        else
            toPaint.push_back(i);
    }
    preloaded_.clear();
    RunSideBySide(toPaint.size(),
                  [&](size_t n) { pictures[toPaint[n]] = Prepare(work[toPaint[n]]); });
    std::vector<std::string> keys;
    // Shared by both loops, so a key both found and pending is listed once for the next start's
    // LoadFirstFrame.
    std::unordered_set<std::string> noted;
    for (const std::string& key : foundWhileCollecting_)
        if (Keepable(key) && noted.insert(key).second) keys.push_back(key);
    foundWhileCollecting_.clear();
    for (const Pending& p : work)
        if (Keepable(p.key) && noted.insert(p.key).second) keys.push_back(p.key);
    pictures_.NoteFirstFrame(keys);
    // Textures are made on this thread only: the renderer is not shared. Each picture goes
    // as soon as its texture holds it.
    for (size_t i = 0; i < work.size(); ++i) {
        // A key that gained an entry since it was noted keeps it: Put would replace that entry and
        // retire its texture.
        if (!lru_.Find(work[i].key)) Keep(work[i].key, pictures[i]);
        pictures[i] = ArgbPicture();
    }
}

TextureCache::Preloaded TextureCache::PaintCollectedAhead() {
    std::vector<Pending> work = TakePending();
    std::vector<ArgbPicture> pictures(work.size());
    RunSideBySide(work.size(), [&](size_t n) { pictures[n] = Prepare(work[n]); });
    Preloaded painted;
    for (size_t i = 0; i < work.size(); ++i) painted.emplace(work[i].key, std::move(pictures[i]));
    return painted;
}

void TextureCache::MakePreloaded(Preloaded pictures) {
    for (auto& [key, picture] : pictures) {
        if (!lru_.Find(key)) Keep(key, picture);
        picture = ArgbPicture();
    }
}

const TextureLru::Entry* TextureCache::Found(const std::string& key) {
    const TextureLru::Entry* e = lru_.Find(key);
    if (e && collecting_) foundWhileCollecting_.push_back(key);
    return e;
}

TextureCache::Preloaded TextureCache::LoadFirstFrame(const PictureCache& cache) {
    Preloaded pictures;
    for (const std::string& key : cache.FirstFrameKeys()) {
        PixelBuffer pixels;
        // A key that fails to load is left out, and PaintCollected then prepares it like any
        // other.
        if (cache.Load(key, pixels)) pictures.emplace(key, ArgbPicture::From(std::move(pixels)));
    }
    return pictures;
}

// On a painting thread: everything but making the texture.
ArgbPicture TextureCache::Prepare(const Pending& pending) const {
    bool painted = false;
    PixelBuffer pixels = Obtain(pending.key, pending.paint, painted);
    // Must come before the move below hands the pixels over. `painted` is false for pictures read
    // back and for clip frames, so neither is written.
    if (painted) pictures_.Store(pending.key, pixels);
    return ArgbPicture::From(std::move(pixels));
}

// A clip's frames come from the network: they are never kept.
bool TextureCache::Keepable(const std::string& key) {
    // A search from position 0 can match only at the start: "clip/7" is refused, "a/clip/7" is
    // kept.
    return key.rfind("clip/", 0) != 0;
}

// `painted` is written only when paint has run, and then holds `keepable`, so the caller must
// start it at false.
PixelBuffer TextureCache::Obtain(const std::string& key, const std::function<PixelBuffer()>& paint,
                                 bool& painted) const {
    const bool keepable = Keepable(key);
    PixelBuffer pixels;
    if (keepable && pictures_.Load(key, pixels)) return pixels;
    pixels = paint();
    painted = keepable;
    return pixels;
}

const TextureLru::Entry* TextureCache::KeepPainted(const std::string& key,
                                                   const std::function<PixelBuffer()>& paint) {
    return Keep(key, Prepare({key, paint}));
}

SDL_Texture* TextureCache::CreateArgb(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                          std::strcmp(info.name, "software") == 0;
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                             width, height);
}

// The software renderer keeps a streaming texture's pixels in one place from its making to its
// end; locking hands that place out.
TextureLru::Entry TextureCache::EntryOf(SDL_Texture* texture, int width, int height) {
    // Without a texture the entry still carries its size but is not Drawable. If a query below
    // fails, the texture stays in the entry with pixels null, and FindSolidRuns then skips it.
    TextureLru::Entry entry;
    entry.texture = texture;
    entry.width = width;
    entry.height = height;
    if (!texture) return entry;
    Uint32 format = 0;
    int access = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_GetTextureBlendMode(texture, &mode) == 0 &&
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(texture);
        entry.pixels = static_cast<const uint8_t*>(pixels);
        entry.pitch = pitch;
        entry.opaque = mode == SDL_BLENDMODE_NONE;
        FindInk(entry);
    }
    return entry;
}

// A text's picture has room round its letters: what changes when it moves is where they are.
void TextureCache::FindInk(TextureLru::Entry& entry) {
    if (entry.opaque) {
        entry.inkX = entry.inkY = 0, entry.inkW = entry.width, entry.inkH = entry.height;
        return;
    }
    // The box starts inside out, so a wholly clear picture ends with inkW and inkH at 0, distinct
    // from the -1 of an unknown one. Ends are exclusive: ink in columns 3 to 6 gives first 3, last
    // 7 and inkW 4.
    int left = entry.width, right = 0, top = entry.height, bottom = 0;
    for (int y = 0; y < entry.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(entry.pixels + y * entry.pitch);
        int first = 0, last = entry.width;
        while (first < entry.width && row[first] >> 24 == 0) ++first;
        // Needed before the scan from the right, which stops only at a pixel that is not clear.
        if (first == entry.width) continue;
        while (row[last - 1] >> 24 == 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y + 1;
    }
    entry.inkX = left, entry.inkY = top;
    entry.inkW = std::max(0, right - left), entry.inkH = std::max(0, bottom - top);
}

// A large opaque picture at the size it is shown (the wall of a large window) is drawn by the
// software window itself: kept indexed, it takes a quarter of the memory of a texture.
const TextureLru::Entry* TextureCache::KeepIndexed(const std::string& key,
                                                   const ArgbPicture& picture) {
    // Get puts '@' only into keys of exact-size pictures, so default ones, which may be scaled,
    // stay textures. 1920 × 1080 is 2,073,600 pixels and passes the limit of 1,048,576; 1000 ×
    // 1000 does not. A nullptr sends Keep on to the texture route.
    if (!exactSizes_ || !picture.Opaque() || key.find('@') == std::string::npos ||
        picture.Width() * picture.Height() < kIndexedFromArea)
        return nullptr;
    TextureLru::Entry entry;
    entry.indexed =
        IndexedPicture::From(picture.Data(), picture.Width(), picture.Height(), picture.Width());
    if (!entry.indexed) return nullptr;
    entry.width = picture.Width();
    entry.height = picture.Height();
    entry.opaque = true;
    return lru_.Put(key, entry);
}

// A panel's or a tile's solid middle hides what changes under it (a number rising behind an
// open screen): the window need not redraw it.
void TextureCache::FindSolidRuns(TextureLru::Entry& entry) {
    // First and end share 32 bits, 16 each, hence the width limit.
    if (!entry.pixels || entry.opaque || entry.width > 0xFFFF) return;
    entry.solidRuns.assign(static_cast<size_t>(entry.height), 0);
    for (int y = 0; y < entry.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(entry.pixels + y * entry.pitch);
        int best = 0, bestFirst = 0;
        for (int x = 0; x < entry.width;) {
            if (row[x] >> 24 != 255) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < entry.width && row[x] >> 24 == 255) ++x;
            // On a tie the leftmost run stays.
            if (x - first > best) best = x - first, bestFirst = first;
        }
        // Solid columns 2 to 7 give first 2 and end 8, packed as 2 << 16 | 8 = 131080. A row
        // without solid pixels gives 0, an empty run.
        entry.solidRuns[static_cast<size_t>(y)] =
            static_cast<uint32_t>(bestFirst) << 16 | static_cast<uint32_t>(bestFirst + best);
    }
}

// The entry is put even when no texture could be made: the key is then remembered, and later
// requests get nullptr without painting again for as long as it stays. Put itself never returns
// nullptr, so e can be read.
const TextureLru::Entry* TextureCache::Keep(const std::string& key, const ArgbPicture& picture) {
    if (const TextureLru::Entry* e = KeepIndexed(key, picture)) return e;
    TextureLru::Entry entry =
        EntryOf(Upload(renderer_, picture), picture.Width(), picture.Height());
    FindSolidRuns(entry);
    const TextureLru::Entry* e = lru_.Put(key, entry);
    return e->Drawable() ? e : nullptr;
}

const TextureLru::Entry* TextureCache::Make(const std::string& key, const std::string& sprite,
                                            bool greyed, bool faded, int width, int height) {
    // Captures the arguments by value because a pending paint runs after this call has returned,
    // perhaps on another thread; the cache must outlive it.
    auto paint = [this, sprite, greyed, faded, width, height] {
        PixelBuffer pixels = factory_.Make(sprite, width, height);
        if (greyed) pixels = pixels.Greyed();
        if (faded) pixels = pixels.Faded(kFade);
        return pixels;
    };
    if (collecting_) {
        ++unsettled_;
        pending_.push_back({key, paint});
        return nullptr;
    }
    return KeepPainted(key, paint);
}

const TextureLru::Entry* TextureCache::Panel(const PanelLook& look) {
    if (!exactSizes_ || look.width <= 0 || look.height <= 0 || look.width > kLargest ||
        look.height > kLargest)
        return nullptr;
    std::string key = look.Key();
    if (const TextureLru::Entry* e = Found(key)) return e->Drawable() ? e : nullptr;
    // Like pictures: painted once the same panel has been asked for in two frames running.
    Asked& asked = asked_[key];
    // The test for frame > 0 rules out a new record, whose 0 would look recent in frame 1. A panel
    // asked for in frame 10 is steady in frame 11 but not in 12.
    bool steady = asked.frame > 0 && asked.frame + 1 >= frame_;
    if (!collecting_) asked.frame = frame_;
    const bool first = FirstFrame() && look.width * look.height <= kFirstFrameExactArea;
    // On the first frame, panels up to 65,536 pixels skip all three conditions: 300 × 200
    // qualifies, 400 × 200 does not.
    if (!first && (!steady || !Settled() || exactThisFrame_ >= kExactPerFrame)) {
        ++unsettled_;
        return nullptr;
    }
    if (collecting_) {
        ++unsettled_;
        // Copies look, since the caller's may be gone when this runs; the direct call at the end
        // can borrow it.
        pending_.push_back({key, [look] { return PanelArt::Draw(look); }});
        return nullptr;
    }
    ++exactThisFrame_;
    // Found answers for this key from now on, so its record can go; `asked` must not be used after
    // this.
    asked_.erase(key);
    return KeepPainted(key, [&look] { return PanelArt::Draw(look); });
}

const TextureLru::Entry* TextureCache::Get(const std::string& sprite, bool greyed, int width,
                                           int height, bool faded) {
    if (sprite.empty()) return nullptr;
    std::string base = sprite + (greyed ? "#grey" : "") + (faded ? "#fade" : "");
    if (exactSizes_ && width > 0 && height > 0 && width <= kLargest && height <= kLargest) {
        std::string key = base + "@" + std::to_string(width) + "x" + std::to_string(height);
        if (const TextureLru::Entry* e = Found(key)) return e->Drawable() ? e : nullptr;
        // One record per base, not per size, so a new size overwrites the last: 100 wide in frame
        // 10 and 101 in frame 11 is not steady, 101 again in frame 12 is. A new record's width of
        // 0 matches no request that gets here.
        Asked& asked = asked_[base];
        bool steady = asked.width == width && asked.height == height && asked.frame + 1 >= frame_;
        if (!collecting_) asked = {width, height, frame_};  // a look ahead asks nothing
        const bool firstFrameExact =
            FirstFrame() && (width * height <= kFirstFrameExactArea || pictures_.Has(key));
        // First-frame pictures are not held to kExactPerFrame, though they count towards it.
        if (firstFrameExact || (steady && Settled() && exactThisFrame_ < kExactPerFrame)) {
            ++exactThisFrame_;
            return Make(key, sprite, greyed, faded, width, height);
        }
        ++unsettled_;  // the default picture, scaled, until this size holds
    }
    if (const TextureLru::Entry* e = Found(base)) return e->Drawable() ? e : nullptr;
    return Make(base, sprite, greyed, faded, 0, 0);
}

}  // namespace yr
