/*
 * Predicts the size the window will open at, then records the scene's first frame for such a size
 * and paints its pictures and texts with no renderer. Paint returns the size with the results,
 * since they fit only a window of that size.
 */
#include "platform/sdl/FirstFrameAhead.h"

#include "platform/Threads.h"
#include "platform/art/SpriteFactory.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/ScreenProbe.h"

namespace yr {

std::optional<SDL_Point> FirstFrameAhead::ExpectedSize(const WindowPlacement& kept,
                                                       const ScreenProbe* probe) {
    // A maximised window's size is the window manager's to choose.
    if (kept.maximized) return std::nullopt;
    const std::optional<ScreenProbe::Screen> screen =
        probe ? probe->Ask() : std::optional<ScreenProbe::Screen>();
    if (kept.fullScreen) {
        if (!screen) return std::nullopt;
        return SDL_Point{screen->bounds.w, screen->bounds.h};
    }
    // With no screen to ask, a kept size is taken as it stands; with nothing kept either, there is
    // no prediction.
    if (!screen) {
        if (!kept.known) return std::nullopt;
        return SDL_Point{kept.rect.w, kept.rect.h};
    }
    const SDL_Rect at = WindowPlacement::Choose(kept, {screen->usable});
    return SDL_Point{at.w, at.h};
}

FirstFrameAhead FirstFrameAhead::Paint(const Scene& scene, const PictureCache& cache,
                                       FontLibrary& fonts, SDL_Point size) {
    TextureCache textures(nullptr, SpriteFactory::Global());
    textures.SetExactSizes(true);
    textures.KeepPicturesIn(cache);
    TextCache texts(nullptr, fonts);
    SceneRenderer recorder(nullptr, textures, texts);
    // Collects what the two steps below paint, so it must come before both.
    recorder.CollectFirstFrame(scene, ViewTransform::Fit(size.x, size.y));
    FirstFrameAhead ahead;
    ahead.size = size;
    // The texts render beside the pictures: they share no state until their textures are made.
    auto rendering = RunBeside([&texts] {
        texts.RenderCollected();
        return texts.TakeRendered();
    });
    // Pictures are painted on this thread meanwhile; get then waits for the texts.
    ahead.pictures = textures.PaintCollectedAhead();
    ahead.texts = rendering.get();
    return ahead;
}

}  // namespace yr
