/*
 * Opens SDL2_image once per process and hands out a table of the functions bound from it. The
 * first call to Get does the work while concurrent callers wait, and its outcome, good or bad,
 * stands for every later call.
 */
#include "platform/sdl/SdlImageApi.h"

#include <mutex>

namespace yr {

const SdlImageApi* SdlImageApi::Get(std::string& error) {
    static std::once_flag once;
    static std::unique_ptr<SdlImageApi> api;
    static std::string failure;
    std::call_once(once, [] {
        auto loaded = std::make_unique<SdlImageApi>();
        loaded->library_ = SharedLibrary::Open("libSDL2_image-2.0.so.0", failure);
        const SharedLibrary* lib = loaded->library_.get();
        decltype(&IMG_Init) init = nullptr;
        const bool bound = lib && lib->Bind(init, "IMG_Init", failure) &&
                           lib->Bind(loaded->SavePNG, "IMG_SavePNG", failure) &&
                           lib->Bind(loaded->LoadAnimation_RW, "IMG_LoadAnimation_RW", failure) &&
                           lib->Bind(loaded->FreeAnimation, "IMG_FreeAnimation", failure);
        // Drops the half-filled table, so api is either null or complete. failure keeps the
        // reason, and each later caller receives it without another attempt.
        if (!bound) return;
        init(IMG_INIT_PNG);  // a format missing from the build fails where it is used
        api = std::move(loaded);
    });
    if (!api) error = failure;
    return api.get();
}

}  // namespace yr
