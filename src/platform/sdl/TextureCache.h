#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art/PanelArt.h"
#include "platform/art/SpriteFactory.h"
#include "platform/sdl/ArgbPicture.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextureLru.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace yr {

// The generated picture of each sprite id as a texture, made the first time it is drawn.
// Greyed copies (previews, disabled buttons) are cached beside the originals.
class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, SpriteFactory& factory);

    // nullptr when the id names no picture. With a size (output pixels) and a renderer that
    // draws in software, the picture is painted at that size once it has been asked for in
    // two frames running, so that it is copied without scaling, the software path's fast
    // case; while a size keeps changing (an animation) the default picture is scaled.
    const TextureLru::Entry* Get(const std::string& sprite, bool greyed = false, int width = 0,
                                 int height = 0, bool faded = false);
    // A rounded panel painted at its size (software path only; nullptr elsewhere).
    const TextureLru::Entry* Panel(const PanelLook& look);
    bool ExactSizes() const { return exactSizes_; }
    static constexpr float kFade = 0.55f;  // opacity of a faded (preview) picture
    void BeginFrame() {
        ++frame_;
        exactThisFrame_ = 0;
        lru_.ReleaseRetired();
        lru_.DropIdle(kIdleSeconds);
    }
    // A picture no frame drew for this long goes (the picture folder keeps it).
    static constexpr double kIdleSeconds = 20.0;
    void SetExactSizes(bool on) { exactSizes_ = on; }
    // The window was resized: sizes change every frame while it is dragged, so pictures are
    // painted at their new sizes once the size has held for a moment (the ones before are
    // scaled meanwhile), each once, not at every size passed through.
    void HoldExactSizes() { holdUntil_ = frame_ + kSettleFrames; }
    static constexpr uint64_t kSettleFrames = 15;
    // While collecting, what would be painted is noted instead (and nothing is returned for
    // it); PaintCollected then paints it all, several pictures at once, and keeps it. The
    // window's first frame is recorded so once before it is drawn.
    void Collect(bool on) { collecting_ = on; }
    bool Collecting() const { return collecting_; }
    // How many answers so far were not yet the final one (a picture at its default size while
    // the exact one waits, a panel not painted yet, a look-ahead): a frame that got such an
    // answer asks again in the next.
    uint64_t Unsettled() const { return unsettled_; }
    // How many textures have left the cache so far (see TextureLru::Dropped).
    uint64_t Dropped() const { return lru_.Dropped(); }
    void PaintCollected();
    // Paints what was collected, several at once, and hands it over instead of making
    // textures: a cache without a renderer paints a first frame so on another thread.
    using Preloaded = std::unordered_map<std::string, ArgbPicture>;
    Preloaded PaintCollectedAhead();
    // Pictures painted once are kept there and read back on later starts.
    void KeepPicturesIn(PictureCache cache) { pictures_ = std::move(cache); }
    // The pictures the last start's first frame drew, read from the kept ones on any thread;
    // the first frame takes those it draws again instead of reading them itself.
    static Preloaded LoadFirstFrame(const PictureCache& cache);
    void UsePreloaded(Preloaded pictures) { preloaded_ = std::move(pictures); }
    // Makes their textures at once (on the renderer's thread), while the game is still being
    // built; the first frame finds them made.
    void MakePreloaded(Preloaded pictures);
    SpriteFactory& Factory() { return factory_; }
    size_t Count() const { return lru_.Count(); }

    static SDL_Texture* Upload(SDL_Renderer* renderer, const ArgbPicture& picture);
    // An ARGB8888 texture of this size; on the software renderer a streaming one, whose
    // pixels the window may read to draw them itself (SurfaceCompositor).
    static SDL_Texture* CreateArgb(SDL_Renderer* renderer, int width, int height);
    // The entry of a texture made so, with where its pixels are when it is a streaming one.
    static TextureLru::Entry EntryOf(SDL_Texture* texture, int width, int height);
    // Notes where a blended entry's picture is solid (TextureLru::Entry::solidRuns).
    static void FindSolidRuns(TextureLru::Entry& entry);
    // Notes where an entry's picture is not clear (TextureLru::Entry::inkW).
    static void FindInk(TextureLru::Entry& entry);
    // Opaque pictures from this many pixels on (a wall for a large window) are kept indexed
    // (IndexedPicture).
    static constexpr int kIndexedFromArea = 1024 * 1024;

  private:
    const TextureLru::Entry* Make(const std::string& key, const std::string& sprite, bool greyed,
                                  bool faded, int width, int height);
    const TextureLru::Entry* Keep(const std::string& key, const ArgbPicture& picture);
    const TextureLru::Entry* KeepIndexed(const std::string& key, const ArgbPicture& picture);
    struct Asked {
        int width = 0, height = 0;
        uint64_t frame = 0;
    };
    static constexpr int kExactPerFrame = 8;  // bounds the painting done in any one frame
    static constexpr int kLargest = 4096;     // a side painted at its size (a 4K screen's wall)

    SDL_Renderer* renderer_;
    SpriteFactory& factory_;
    TextureLru lru_;
    bool exactSizes_ = false;
    // The first frame paints its smaller pictures at the size they are drawn: nothing moves
    // yet, and a default-size picture would be painted, stretched and then painted again. The
    // largest (the wall) still comes at its default size first, which is quicker to show,
    // unless it was kept from an earlier start.
    static constexpr int kFirstFrameExactArea = 256 * 256;
    bool FirstFrame() const { return frame_ <= 1; }
    uint64_t frame_ = 0;
    uint64_t holdUntil_ = 0;
    bool Settled() const { return frame_ >= holdUntil_; }
    int exactThisFrame_ = 0;
    std::unordered_map<std::string, Asked> asked_;
    struct Pending {
        std::string key;
        std::function<PixelBuffer()> paint;
    };
    // The picture from the kept ones, else painted (and kept), as a texture.
    const TextureLru::Entry* KeepPainted(const std::string& key,
                                         const std::function<PixelBuffer()>& paint);
    ArgbPicture Prepare(const Pending& pending) const;
    std::vector<Pending> TakePending();
    static bool Keepable(const std::string& key);
    // The picture from the kept ones, else painted (and `painted` set).
    PixelBuffer Obtain(const std::string& key, const std::function<PixelBuffer()>& paint,
                       bool& painted) const;
    bool collecting_ = false;
    // A picture found made while collecting, which the next start should read ahead too.
    const TextureLru::Entry* Found(const std::string& key);
    std::vector<std::string> foundWhileCollecting_;
    uint64_t unsettled_ = 0;
    std::vector<Pending> pending_;
    PictureCache pictures_;
    Preloaded preloaded_;
};

}  // namespace yr
