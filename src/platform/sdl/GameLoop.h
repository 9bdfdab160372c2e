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
// frame per tick paced to the target frame rate. Minimised, nothing is updated or drawn
// until the window is restored; then the game plays the time it missed through at once
// (unless it counts minimised as away). Closing the window or Ctrl+Q pauses and quits, and
// the window's size and place are remembered.
class GameLoop {
  public:
    GameLoop(GameHost& game, GameWindow& window);
    // Made before its game, which is attached once built: the window's caches take what was
    // read ahead meanwhile, with the fonts it was rendered in.
    GameLoop(GameWindow& window, FontLibrary& fonts);
    void Attach(GameHost& game) { game_ = &game; }
    // The first frame's step, taken where the game was built, beside SDL's start: the first
    // frame then only draws it.
    static void TakeFirstStep(GameHost& game);
    void FirstStepTaken() { firstStepTaken_ = true; }

    // Until the window closes or the game quits; returns the exit code, 4 when the game's
    // last save failed.
    int Run();
    // One frame of the loop: events, a tick of real time, drawing. False once the game should
    // end. A front end that is called once a frame (the browser's) drives the game with it.
    bool Frame();
    // Sends the game to the background (saving) or brings it back; a minimised window may
    // count as playing on.
    void SetPaused(bool paused, bool minimised = false);
    // While paused, a blocking loop sleeps in the event queue; one called per frame must not.
    void WaitForEventsWhilePaused(bool wait) { waitWhilePaused_ = wait; }
    bool FirstFramePresented() const { return !first_; }
    static constexpr int kNotSaved = 4;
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
    void PlayMissed();
    // Tells the player once, in a message box, that progress cannot be saved and where.
    void WarnIfNotSaving();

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
    bool minimised_ = false;  // paused by minimising, not by the app going to the background
    bool redrawAll_ = true;
    bool prepainted_ = false;
    bool reportFirstFrame_ = false;
    bool iconPending_ = false;
    bool waitWhilePaused_ = true;
    bool first_ = true;
    bool firstStepTaken_ = false;
    bool warnedNotSaving_ = false;
    FramePacer::Clock::time_point lastTick_;
};

}  // namespace yr
