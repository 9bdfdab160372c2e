#pragma once
#include <string>

#include "platform/Label.h"
#include "platform/sdl/FontLibrary.h"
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

    // nullptr for an empty text or when no font is available. wrapWidth 0: one line.
    const TextureLru::Entry* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                 TextAlign align);
    // Called before a frame is recorded: frees the textures pushed out while the last one was.
    void BeginFrame() { lru_.ReleaseRetired(); }
    size_t Count() const { return lru_.Count(); }
    size_t Bytes() const { return lru_.Bytes(); }

  private:
    SDL_Texture* Upload(SDL_Surface* rendered) const;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextureLru lru_;
};

}  // namespace yr
