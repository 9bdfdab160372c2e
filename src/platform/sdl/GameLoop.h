#pragma once
#include <memory>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace yr {

class GameHost;
class SdlAudioBackend;

// Runs a started game in a window: events to input, real time to ticks, one drawn
// frame per tick paced to the target frame rate. Minimising pauses the game (nothing is
// updated or drawn until it is restored); closing the window or Ctrl+Q pauses and quits,
// and the window's size and place are remembered.
class GameLoop {
  public:
    GameLoop(GameHost& game, GameWindow& window);
    // Made before its game, which is attached once built: the window's caches take what was
    // read ahead meanwhile, with the fonts it was rendered in.
    GameLoop(GameWindow& window, FontLibrary& fonts);
    void Attach(GameHost& game) { game_ = &game; }

    // Until the window closes or the game quits; returns the exit code.
    int Run();
    // Run in parts, for a host that calls one frame at a time: Begin, then Step until it
    // returns false (the game should end), then End, which quits the game.
    void Begin();
    bool Step();  // one frame: events, a tick of real time, drawing; not paced
    void End();
    // One frame of drawing from the scene as it is.
    void Draw();
    // Fixed steps, then one drawn frame: what a screenshot shows.
    void StepAndDraw(int frames);

    void SetAudio(SdlAudioBackend* audio) { audio_ = audio; }
    void KeepPicturesIn(PictureCache cache) {
        texts_.KeepListIn(cache);
        textures_.KeepPicturesIn(std::move(cache));
    }
    void UsePreloaded(TextureCache::Preloaded pictures) {
        textures_.UsePreloaded(std::move(pictures));
    }
    void MakePreloaded(TextureCache::Preloaded pictures) {
        textures_.MakePreloaded(std::move(pictures));
    }
    void UsePreloadedTexts(TextCache::Preloaded texts) { texts_.UsePreloaded(std::move(texts)); }
    // Gives the window its icon once the first frame has been shown.
    void SetIconAfterFirstFrame() { iconPending_ = true; }
    TextCache& Texts() { return texts_; }
    SceneRenderer& Renderer() { return renderer_; }
    InputRouter& Input() { return input_; }

  private:
    GameLoop(GameWindow& window, std::unique_ptr<FontLibrary> own, FontLibrary* fonts);
    void PrepaintOnce();
    void AfterFirstFrame();
    void DrawAndPresent();
    bool PumpEvents();  // false once the game should end
    void SetPaused(bool paused);

    GameHost* game_ = nullptr;
    GameWindow& window_;
    std::unique_ptr<FontLibrary> ownFonts_;
    FontLibrary& fonts_;
    TextureCache textures_;
    TextCache texts_;
    SceneRenderer renderer_;
    InputRouter input_;
    FramePacer pacer_;
    SdlAudioBackend* audio_ = nullptr;
    bool paused_ = false;
    bool redrawAll_ = true;
    bool prepainted_ = false;
    bool reportFirstFrame_ = false;
    bool iconPending_ = false;
    bool first_ = true;
    FramePacer::Clock::time_point lastTick_;
};

}  // namespace yr
