#include "platform/web/WebGame.h"

#include <emscripten.h>

#include "platform/web/BrowserStorage.h"

namespace yr {

WebGame::WebGame(std::unique_ptr<GameHost> game, std::unique_ptr<BrowserCanvas> canvas,
                 std::unique_ptr<SdlAudioBackend> audio, std::unique_ptr<SdlDeviceInfo> device)
    : audio_(std::move(audio)),
      device_(std::move(device)),
      game_(std::move(game)),
      canvas_(std::move(canvas)),
      loop_(*game_, canvas_->Window()) {
    loop_.WaitForEventsWhilePaused(false);
    SDL_SetEventFilter(&WebGame::Watch, this);
}

WebGame::~WebGame() {
    SDL_SetEventFilter(nullptr, nullptr);
}

// Runs as SDL hears the page's event, inside the browser's handler: the tab being hidden
// or the page closing cannot wait for the next frame, which a hidden page may never get.
int WebGame::Watch(void* self, SDL_Event* event) {
    auto* web = static_cast<WebGame*>(self);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            if (event->window.event == SDL_WINDOWEVENT_HIDDEN) {
                web->Leave();
                return 0;
            }
            if (event->window.event == SDL_WINDOWEVENT_SHOWN) {
                web->Return();
                return 0;
            }
            return 1;
        case SDL_APP_TERMINATING:  // the page is being closed or reloaded
            web->Leave();
            return 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
        case SDL_KEYDOWN:
            web->touched_ = true;
            return 1;
        default:
            return 1;
    }
}

void WebGame::Leave() {
    if (ended_) return;
    loop_.SetPaused(true);
    BrowserStorage::SaveNow();
}

void WebGame::Return() {
    if (!ended_) loop_.SetPaused(false);
}

void WebGame::AnnounceFirstFrame() {
    announced_ = true;
    EM_ASM({
        console.log("first frame presented");
        if (Module["onFirstFrame"]) Module["onFirstFrame"]();
    });
}

void WebGame::Frame() {
    if (ended_) return;
    canvas_->FollowPage();
    // Browsers start sound only after the player has touched the page.
    if (touched_ && !soundOpen_) {
        soundOpen_ = true;
        audio_->OpenDevice();
        loop_.SetAudio(audio_.get());
    }
    if (!loop_.Frame()) {
        ended_ = true;
        game_->Quit();
        BrowserStorage::SaveNow();
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module["onGameEnded"]) Module["onGameEnded"]();
        });
        return;
    }
    if (!announced_ && loop_.FirstFramePresented()) AnnounceFirstFrame();
}

}  // namespace yr
