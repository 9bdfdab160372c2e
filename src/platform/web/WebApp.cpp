#include "platform/web/WebApp.h"

#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <utility>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sdl/SdlClipDecoder.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebGame.h"

extern "C" void yarrowen_link_sdl_helpers();  // library.js

namespace yr {
namespace {

// What lives as long as the page: the main loop calls back into it.
struct Page {
    GameHostFactory makeGame;
    WebOptions options;
    std::unique_ptr<SdlRuntime> sdl;
    std::unique_ptr<WebGame> game;
};
Page page;

void Refuse(const std::string& why) {
    Log::Error(why);
    EM_ASM(
        {
            if (Module["onCannotStart"]) Module["onCannotStart"](UTF8ToString($0));
        },
        why.c_str());
}

// Notes when a step of the start was done, for the page's timings (window.yarrowenTimes).
void Mark(const char* step) {
    EM_ASM(
        {
            if (window.yarrowenTimes) window.yarrowenTimes[UTF8ToString($0)] = performance.now();
        },
        step);
}

void StepFrame() {
    if (page.game) page.game->Frame();
}

void StartGame(bool storageOk) {
    Mark("storage");
    if (!storageOk) Log::Error("Playing without the browser's storage: progress is not kept");
    page.sdl = std::make_unique<SdlRuntime>();
    if (!page.sdl->Ok()) return Refuse("cannot start SDL: " + page.sdl->Error());
    Services::SetClipDecoder(std::make_shared<SdlClipDecoder>());
    // The music loop is kept beside the save: synthesising it holds a frame for a while.
    auto audio = std::make_unique<SdlAudioBackend>(page.options.dataDir);
    auto device = std::make_unique<SdlDeviceInfo>(page.options.dataDir);
    std::unique_ptr<GameHost> game;
    try {
        game = page.makeGame(audio.get(), device.get());
        game->Start();
        Mark("built");
    } catch (const std::exception& e) {
        return Refuse(std::string("cannot start the game: ") + e.what());
    }
    std::string error;
    auto canvas = BrowserCanvas::Open(error);
    if (!canvas) return Refuse("cannot draw in the page: " + error);
    Mark("canvas");
    page.game = std::make_unique<WebGame>(std::move(game), std::move(canvas), std::move(audio),
                                          std::move(device), page.options.dataDir);
    Mark("pictures");
    // The page's own pace: one frame per animation frame, none while the tab is hidden; the
    // first is drawn at once rather than at the next animation frame.
    emscripten_set_main_loop(&StepFrame, 0, 0);
    StepFrame();
}

}  // namespace

void RunWebGame(GameHostFactory makeGame, WebOptions options) {
    yarrowen_link_sdl_helpers();
    page.makeGame = std::move(makeGame);
    page.options = std::move(options);
    // The software renderer: drawn at the canvas' pixels exactly as the desktop draws.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EM_ASM({
        window.addEventListener(
            "pagehide", function() { Module["_yarrowen_page_hidden"](); });
        window.addEventListener(
            "pageshow", function(event) {
                if (event.persisted) Module["_yarrowen_page_shown"]();
            });
    });
    BrowserStorage::Load(&StartGame);
}

}  // namespace yr

extern "C" EMSCRIPTEN_KEEPALIVE void yarrowen_page_hidden() {
    if (yr::page.game) yr::page.game->Leave();
}

extern "C" EMSCRIPTEN_KEEPALIVE void yarrowen_page_shown() {
    if (yr::page.game) yr::page.game->Return();
}

extern "C" EMSCRIPTEN_KEEPALIVE void yarrowen_page_touched() {
    if (yr::page.game) yr::page.game->Touched();
}
