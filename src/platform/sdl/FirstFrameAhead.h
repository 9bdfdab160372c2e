#pragma once
#include <optional>

#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/WindowPlacement.h"

namespace yr {

class Scene;
class ScreenProbe;

// The first frame of a start that kept nothing from the last one (a first start, or art or
// content changed since), recorded and painted on another thread while SDL starts, for the
// output size the window is expected to open at: the window's thread then only makes the
// textures, as it does with what a returning player's start reads back. The window, once
// open, takes it only when it has that size and draws in software, as expected.
struct FirstFrameAhead {
    SDL_Point size{0, 0};
    TextureCache::Preloaded pictures;
    TextCache::Preloaded texts;

    // The output size the window will most likely have: the kept one, or the first size on
    // the screen the X server tells of; none when neither can be known before SDL starts.
    static std::optional<SDL_Point> ExpectedSize(const WindowPlacement& kept,
                                                 const ScreenProbe* screen);
    // Only a first size or full screen needs to ask the screen.
    static bool NeedsScreen(const WindowPlacement& kept) { return !kept.known || kept.fullScreen; }
    static FirstFrameAhead Paint(const Scene& scene, const PictureCache& cache, FontLibrary& fonts,
                                 SDL_Point size);
};

}  // namespace yr
