#include "platform/sdl/SdlImageApi.h"

namespace yr {

// The browser build links SDL2_image (GIF only) instead of opening it.
const SdlImageApi* SdlImageApi::Get(std::string&) {
    static const SdlImageApi* api = [] {
        static SdlImageApi linked;
        linked.SavePNG = &IMG_SavePNG;
        linked.LoadAnimation_RW = &IMG_LoadAnimation_RW;
        linked.FreeAnimation = &IMG_FreeAnimation;
        return &linked;
    }();
    return api;
}

}  // namespace yr
