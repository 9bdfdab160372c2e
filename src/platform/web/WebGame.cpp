#include "platform/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/sdl/PictureCache.h"
#include "platform/web/BrowserStorage.h"

namespace yr {
namespace {

EM_JS(void, ListenToThePage, (), {
    var call = function(name) {
        return function() {
            Module[name]();
        };
    };
    document.addEventListener(
        "visibilitychange", function() {
            Module[document.hidden ? "_yarrowen_page_hidden" : "_yarrowen_page_shown"]();
        });
    window.addEventListener("pagehide", call("_yarrowen_page_hidden"));
    window.addEventListener(
        "pageshow", function(event) {
            if (event.persisted) Module["_yarrowen_page_shown"]();
        });
    [ "pointerdown", "touchstart", "keydown" ].forEach(function(type) {
        window.addEventListener(type, call("_yarrowen_page_touched"), {once : true});
    });
});

}  // namespace

WebGame::WebGame(std::unique_ptr<GameHost> game, std::unique_ptr<BrowserCanvas> canvas,
                 std::unique_ptr<SdlAudioBackend> audio, std::unique_ptr<SdlDeviceInfo> device,
                 const std::string& dataDir)
    : audio_(std::move(audio)),
      device_(std::move(device)),
      game_(std::move(game)),
      canvas_(std::move(canvas)),
      loop_(*game_, canvas_->Window()) {
    loop_.WaitForEventsWhilePaused(false);
    // Painted pictures are kept in the browser's storage as on a desktop's data folder, and
    // the last start's first frame is read back instead of painted. They are packed: the page
    // reads the whole storage before the game starts, and the raw wall alone is 2 MB.
    PictureCache pictures(dataDir, YARROWEN_PICTURE_KEY, PictureCache::kMaxBytes,
                          PictureCache::Packing::kPacked);
    loop_.UsePreloaded(TextureCache::LoadFirstFrame(pictures));
    loop_.KeepPicturesIn(std::move(pictures));
    // The page's own handlers say when it is hidden, shown or going away, and call in at once:
    // SDL's would only queue an event for a next frame that a hidden page may never get (and
    // take the page's closing for quitting).
    emscripten_set_visibilitychange_callback(nullptr, 0, nullptr);
    emscripten_set_beforeunload_callback(nullptr, nullptr);
    ListenToThePage();
}

WebGame::~WebGame() = default;

void WebGame::Touched() {
    touched_ = true;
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
