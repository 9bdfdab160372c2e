#pragma once
#include <string>

#include "platform/art/SpriteFactory.h"
#include "platform/sdl/TextureLru.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace yr {

// The generated picture of each sprite id as a texture, made the first time it is drawn.
// Greyed copies (previews, disabled buttons) are cached beside the originals.
class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, SpriteFactory& factory);

    // nullptr when the id names no picture.
    const TextureLru::Entry* Get(const std::string& sprite, bool greyed = false);
    SpriteFactory& Factory() { return factory_; }
    size_t Count() const { return lru_.Count(); }

    static SDL_Texture* Upload(SDL_Renderer* renderer, const PixelBuffer& pixels);

  private:
    SDL_Renderer* renderer_;
    SpriteFactory& factory_;
    TextureLru lru_;
};

}  // namespace yr
