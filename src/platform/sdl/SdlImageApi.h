#pragma once
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace yr {

// The part of SDL2_image the window uses (screenshots and the house advert's clip), opened
// the first time one is needed: it brings the image codecs' libraries with it, which a
// window that never takes a screenshot or shows a clip has no use for at start-up.
struct SdlImageApi {
    decltype(&IMG_SavePNG) SavePNG;
    decltype(&IMG_LoadAnimation_RW) LoadAnimation_RW;
    decltype(&IMG_FreeAnimation) FreeAnimation;

    // The process' one copy; null with `error` telling why when SDL2_image cannot be used.
    static const SdlImageApi* Get(std::string& error);

  private:
    std::unique_ptr<SharedLibrary> library_;
};

}  // namespace yr
