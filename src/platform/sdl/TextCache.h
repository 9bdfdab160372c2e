#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Label.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextureLru.h"

struct SDL_Renderer;

struct SDL_Surface;

namespace yr {

// Rendered texts as white textures (tinted when drawn), kept for reuse within a fixed
// budget: a counter that changes every frame makes new entries and pushes out the oldest.
class TextCache {
  public:
    static constexpr size_t kMaxEntries = 256;
    static constexpr size_t kMaxBytes = 16u << 20;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();

    // nullptr for an empty text or when no font is available. wrapWidth 0: one line.
    const TextureLru::Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                 TextAlign align);
    // Called before a frame is recorded: frees the textures pushed out while the last one was.
    void BeginFrame() {
        lru_.ReleaseRetired();
        lru_.DropIdle(idleSeconds_);
    }
    // A text no frame drew for this long goes: a counter's old values go soon.
    static constexpr double kIdleSeconds = 1.0;
    void SetIdleSeconds(double seconds) { idleSeconds_ = seconds; }
    size_t Count() const { return lru_.Count(); }
    size_t Bytes() const { return lru_.Bytes(); }

    // While collecting, the texts asked for are noted (and nothing is returned for them).
    // RenderCollected renders them, the texts of each font in turn and the fonts side by side,
    // on any one thread while the renderer's thread does other work; KeepRendered then makes
    // their textures on the renderer's thread. The window's first frame is prepared so.
    void Collect(bool on) { collecting_ = on; }
    bool Collecting() const { return collecting_; }
    // How many textures have left the cache so far (see TextureLru::Dropped).
    uint64_t Dropped() const { return lru_.Dropped(); }
    // On the calling thread, one text after another.
    void RenderCollected();
    void KeepRendered();
    // Hands the rendered texts over instead of making textures (a cache without a renderer,
    // rendering a first frame on another thread).
    using Preloaded = std::unordered_map<std::string, SDL_Surface*>;
    Preloaded TakeRendered();

    // The texts the last start's first frame drew are rendered ahead, on any thread, while SDL
    // starts (the fonts are used there alone until the first frame); the first frame takes
    // those it draws again, and the folder notes the texts it drew for the next start.
    static Preloaded RenderFirstFrame(const PictureCache& cache, FontLibrary& fonts);
    void UsePreloaded(Preloaded texts);
    void KeepListIn(PictureCache cache) { pictures_ = std::move(cache); }

  private:
    struct Pending {
        std::string key;
        std::string text;
        int pixelSize;
        bool bold;
        int wrapWidth;
        TextAlign align;
        SDL_Surface* rendered = nullptr;  // ARGB8888, once rendered
    };
    // The text in white on a transparent ARGB8888 surface, or nullptr.
    static SDL_Surface* Render(TTF_Font* font, const Pending& text);
    static std::string KeyOf(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                             TextAlign align);
    static bool FromKey(const std::string& key, Pending& out);
    const TextureLru::Entry* Keep(const std::string& key, SDL_Surface* rendered);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextureLru lru_;
    bool collecting_ = false;
    double idleSeconds_ = kIdleSeconds;
    std::vector<Pending> pending_;
    std::vector<std::string> collected_;  // every text the look-ahead asked for
    Preloaded preloaded_;
    PictureCache pictures_;
};

}  // namespace yr
