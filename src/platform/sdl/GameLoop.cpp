#include "platform/sdl/GameLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/GameHost.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/art/SpriteFactory.h"
#include "platform/lang/Translator.h"
#include "platform/sdl/CatchUpBar.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace yr {
namespace {

// Benchmarks ask for the wall-clock moment of the first presented frame.
void ReportFirstFrame() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    long long us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::printf("first frame presented %lld\n", us);
    std::fflush(stdout);
}

}  // namespace

GameLoop::GameLoop(GameHost& game, GameWindow& window)
    : GameLoop(window, std::make_unique<FontLibrary>(), nullptr) {
    Attach(game);
}

GameLoop::GameLoop(GameWindow& window, FontLibrary& fonts) : GameLoop(window, nullptr, &fonts) {}

GameLoop::GameLoop(GameWindow& window, std::unique_ptr<FontLibrary> own, FontLibrary* fonts)
    : window_(window),
      ownFonts_(std::move(own)),
      fonts_(fonts ? *fonts : *ownFonts_),
      textures_(window.Renderer(), SpriteFactory::Global()),
      texts_(window.Renderer(), fonts_),
      renderer_(window.Renderer(), textures_, texts_),
      input_(window) {
    const char* report = std::getenv("YARROWEN_REPORT_FIRST_FRAME");
    reportFirstFrame_ = report && *report && *report != '0';
    textures_.SetExactSizes(window.RendererName() == "software");
}

// What the first frame does not need waits until it has been shown.
void GameLoop::AfterFirstFrame() {
    if (iconPending_) window_.SetIcon(SpriteFactory::Global().Make(SpriteFactory::kWindowIcon));
    iconPending_ = false;
    window_.FinishOpening();
    if (audio_) audio_->OpenDevice();
}

// The first frame's pictures are painted side by side before it is recorded.
void GameLoop::PrepaintOnce() {
    if (prepainted_) return;
    prepainted_ = true;
    renderer_.Prepaint(game_->GetScene(), window_.View());
}

void GameLoop::Draw() {
    PrepaintOnce();
    renderer_.DrawDirectlyInto(window_.SoftwareSurface());
    renderer_.Draw(game_->GetScene(), window_.View());
}

// The software window keeps its last frame, so only what changed is drawn and sent to the
// screen; other renderers draw whole frames, and none when nothing changed.
void GameLoop::DrawAndPresent() {
    PrepaintOnce();
    const Scene& scene = game_->GetScene();
    if (game_->GetScene().Pointer().IsPressed()) renderer_.LookAtEverything();
    renderer_.DrawDirectlyInto(window_.SoftwareSurface());
    int w = window_.OutputWidth(), h = window_.OutputHeight();
    if (!window_.KeepsLastFrame()) {
        if (renderer_.Changed(scene, window_.View(), w, h) || redrawAll_) {
            renderer_.PlayLast();
            window_.Present();
        }
    } else if (redrawAll_) {
        Draw();
        window_.Present();
    } else {
        std::vector<SDL_Rect> changed = renderer_.DrawChanges(scene, window_.View(), w, h);
        if (!changed.empty()) window_.Present(changed);
    }
    redrawAll_ = false;
}

void GameLoop::TakeFirstStep(GameHost& game) {
    game.Tick(Time::kFixedStepTicks);
}

void GameLoop::StepAndDraw(int frames) {
    game_->Step(frames);
    Draw();
}

void GameLoop::SetPaused(bool paused, bool minimised) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        minimised_ = minimised;
        game_->GetScene().Pointer().Cancel();
        minimised ? game_->Minimise() : game_->Pause();
    } else {
        minimised_ ? game_->Unminimise() : game_->Resume();
        if (minimised_) PlayMissed();
        redrawAll_ = true;
        lastTick_ = FramePacer::Clock::now();
        pacer_.Reset();
    }
}

// A few game seconds at a time at headless speed, the bar shown once it takes a while; a
// request to quit stops it, and the rest counts as time away.
void GameLoop::PlayMissed() {
    constexpr int kFramesAtOnce = 600;
    constexpr auto kBarAfter = std::chrono::milliseconds(200);
    const auto start = FramePacer::Clock::now();
    for (double done = 0.0; (done = game_->PlayMissed(kFramesAtOnce)) < 1.0;) {
        if (FramePacer::Clock::now() - start > kBarAfter) CatchUpBar::Draw(window_, texts_, done);
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) break;
    }
}

bool GameLoop::PumpEvents() {
    SDL_Event e;
    // While paused, sleep in the event queue instead of spinning.
    while (paused_ && waitWhilePaused_ ? SDL_WaitEventTimeout(&e, 500) : SDL_PollEvent(&e)) {
        // Shown, exposed, resized: what the window shows may be gone.
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
            e.type == SDL_RENDER_DEVICE_RESET)
            redrawAll_ = true;
        // What answers the player is drawn in the next frame, whatever it is.
        if ((e.type >= SDL_KEYDOWN && e.type < SDL_JOYAXISMOTION) ||
            (e.type >= SDL_FINGERDOWN && e.type <= SDL_FINGERMOTION))
            renderer_.LookAtEverything();
        switch (input_.Handle(e, game_->GetScene())) {
            case InputRouter::Action::Quit:
                return false;
            case InputRouter::Action::Pause:
                SetPaused(true);
                break;
            case InputRouter::Action::Resume:
            case InputRouter::Action::Unminimise:
                SetPaused(false);
                break;
            case InputRouter::Action::Minimise:
                SetPaused(true, true);
                break;
            case InputRouter::Action::ToggleFullScreen:
                window_.ToggleFullScreen();
                redrawAll_ = true;
                break;
            case InputRouter::Action::None:
                break;
        }
        if (game_->GetScene().HasQuit()) return false;
    }
    return !game_->GetScene().HasQuit();
}

bool GameLoop::Frame() {
    if (first_) {
        lastTick_ = FramePacer::Clock::now();
        redrawAll_ = true;
    }
    if (!PumpEvents()) return false;
    WarnIfNotSaving();
    if (paused_) return true;
    auto now = FramePacer::Clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastTick_).count();
    lastTick_ = now;
    if (!first_)
        game_->Tick(ns * (Time::kTicksPerSecond / 1'000'000) / 1000);
    else if (!firstStepTaken_)
        TakeFirstStep(*game_);
    if (game_->GetScene().HasQuit()) return false;
    input_.SyncTextInput(game_->GetScene());
    DrawAndPresent();
    if (first_ && reportFirstFrame_) ReportFirstFrame();
    if (first_) AfterFirstFrame();
    if (audio_) audio_->Update();
    first_ = false;
    return true;
}

int GameLoop::Run() {
    pacer_.Reset();
    while (Frame())
        if (!paused_) pacer_.Wait(Time::TargetFrameRate());
    // The window's size and place go into the preferences, which the game's quit writes.
    if (!window_.IsOffscreen()) window_.Placement().Write(Services::Prefs());
    game_->Quit();
    WarnIfNotSaving();
    return game_->SaveProblem().empty() ? 0 : kNotSaved;
}

void GameLoop::WarnIfNotSaving() {
    if (warnedNotSaving_) return;
    const std::string problem = game_->SaveProblem();
    if (problem.empty()) return;
    warnedNotSaving_ = true;
    std::cerr << "yarrowen: " << problem << '\n';
    ErrorBox::Show(Tr("Progress cannot be saved"),
                   Tr("Yarrowen cannot save your progress.") + "\n\n" + problem + "\n\n" +
                       Tr("What you play now will be lost when the game ends. Make room on the "
                          "disk or make the folder writable: the game keeps trying."));
}

}  // namespace yr
