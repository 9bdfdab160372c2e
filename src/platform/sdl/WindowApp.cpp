#include "platform/sdl/WindowApp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>

#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/ThreadClassicLocale.h"
#include "platform/sdl/CacheFolder.h"
#include "platform/sdl/FirstFrameAhead.h"
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/ScreenProbe.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlClipDecoder.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDeviceInfo.h"
#include "platform/sdl/SdlRuntime.h"

namespace yr {
namespace {

// The art's source (taken when the build was configured) and every content file.
std::string PictureVersion(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(contentDir, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    };
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        mix(file.filename().string());
        mix(bytes.str());
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string(YARROWEN_ART_KEY) + "-" + hex;
}

constexpr int kNoDisplay = 1;

int CannotStart(const std::string& why) {
    std::cerr << "cannot start SDL: " << why << '\n';
    return 1;
}

struct ReadAhead {
    PictureCache pictures;
    TextureCache::Preloaded firstFrame;
    TextCache::Preloaded firstTexts;
    SDL_Point paintedFor{0, 0};  // painted ahead for this output size (none: read back)

    // A window that opened otherwise than expected paints its first frame itself.
    void KeepIfFor(const GameWindow& window) {
        if (paintedFor.x == 0 ||
            (paintedFor.x == window.OutputWidth() && paintedFor.y == window.OutputHeight() &&
             window.RendererName() == "software"))
            return;
        firstFrame.clear();
        for (auto& [key, surface] : firstTexts) SDL_FreeSurface(surface);
        firstTexts.clear();
    }
};

// What the last start's first frame drew, read back; when nothing was kept, the first frame
// recorded and painted here for the window expected, once the game is built.
ReadAhead ReadOrPaintAhead(const std::string& cacheDir, const std::string& contentDir,
                           const WindowPlacement& kept, const ScreenProbe* screen,
                           std::future<const Scene*> built, FontLibrary& fonts) {
    ThreadClassicLocale numbers;
    ReadAhead read{PictureCache(cacheDir, PictureVersion(contentDir)), {}, {}, {}};
    if (!read.pictures.FirstFrameKeys().empty()) {
        read.firstFrame = TextureCache::LoadFirstFrame(read.pictures);
        read.firstTexts = TextCache::RenderFirstFrame(read.pictures, fonts);
        return read;
    }
    if (!SdlRuntime::WillPreferSoftwareRendering()) return read;
    const std::optional<SDL_Point> size = FirstFrameAhead::ExpectedSize(kept, screen);
    const Scene* scene = built.get();
    if (!size || !scene) return read;
    FirstFrameAhead ahead = FirstFrameAhead::Paint(*scene, read.pictures, fonts, *size);
    read.firstFrame = std::move(ahead.pictures);
    read.firstTexts = std::move(ahead.texts);
    read.paintedFor = ahead.size;
    return read;
}

// The font engine, from before the texts are rendered ahead to after the last font closes.
struct FontEngine {
    FontEngine() { TTF_Init(); }
    ~FontEngine() { TTF_Quit(); }
};

int Screenshot(const GameHostFactory& makeGame, const WindowOptions& options) {
    std::string error;
    auto window = GameWindow::OpenOffscreen(static_cast<int>(ViewTransform::kCanvasWidth),
                                            static_cast<int>(ViewTransform::kCanvasHeight), error);
    if (!window) {
        std::cerr << "cannot draw off screen: " << error << '\n';
        return 1;
    }
    SdlDeviceInfo device(options.dataDir);
    std::unique_ptr<GameHost> game = makeGame(nullptr, &device);  // a screenshot makes no sound
    game->Start();
    GameLoop loop(*game, *window);
    loop.KeepPicturesIn(PictureCache(CacheFolder::Prepare(options.cacheDir, options.dataDir),
                                     PictureVersion(options.contentDir)));
    loop.StepAndDraw(options.screenshotFrames);
    bool ok = window->SavePng(options.screenshotPath, error);
    game->Quit();
    if (!ok) {
        std::cerr << "cannot write " << options.screenshotPath << ": " << error << '\n';
        return 1;
    }
    Log::Info("Screenshot written to " + options.screenshotPath);
    return 0;
}

// Pictures the size of the window come and go (painted, read, turned into textures): each
// large block is given back when freed, or the window would keep its busiest moment's memory.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int RunWindowedGame(const GameHostFactory& makeGame, const WindowOptions& options) {
    GiveBackLargeBlocks();
    Services::SetClipDecoder(std::make_shared<SdlClipDecoder>());
    if (!options.screenshotPath.empty()) {
        SdlRuntime sdl;
        if (!sdl.Ok()) return CannotStart(sdl.Error());
        return Screenshot(makeGame, options);
    }
    // The game is built, and the pictures the last first frame drew are read (or, when none
    // were kept, the first frame is painted for the window expected), while SDL starts and
    // the window opens: until the first frame they share only the log, and the sound device
    // opens after it.
    SdlRuntime::SetEnvironment();
    const std::string cacheDir = CacheFolder::Prepare(options.cacheDir, options.dataDir);
    const WindowPlacement kept =
        WindowPlacement::Read(FilePreferenceStore::Peek(options.configDir + "/preferences.json"));
    SdlAudioBackend audio(cacheDir);
    SdlDeviceInfo device(options.dataDir);
    SdlClipboard clipboard;
    Services::SetClipboard(&clipboard);
    FontEngine fontEngine;
    FontLibrary fonts;
    // The scene is only read there until the window's thread takes the game.
    std::promise<const Scene*> sceneBuilt;
    // Its connection stays open until SDL's is: an X server that loses its last client
    // starts afresh, and refuses connections meanwhile.
    std::unique_ptr<ScreenProbe> screen =
        FirstFrameAhead::NeedsScreen(kept) ? ScreenProbe::Connect() : nullptr;
    auto building = std::async(std::launch::async, [&] {
        ThreadClassicLocale numbers;
        try {
            std::unique_ptr<GameHost> game = makeGame(&audio, &device);
            game->Start();
            GameLoop::TakeFirstStep(*game);
            sceneBuilt.set_value(&game->GetScene());
            return game;
        } catch (...) {
            sceneBuilt.set_value(nullptr);
            throw;
        }
    });
    // Declared after the game's: a start that ends early waits for the reading to end before
    // the game it may be reading goes.
    auto reading = std::async(std::launch::async, ReadOrPaintAhead, cacheDir, options.contentDir,
                              kept, screen.get(), sceneBuilt.get_future(), std::ref(fonts));
    SdlRuntime sdl;
    if (!sdl.Ok()) return CannotStart(sdl.Error());
    // Without a display SDL would run the game in a window nobody can see.
    if (!sdl.HasDisplay()) {
        std::cerr << "yarrowen: no display to open a window on (SDL's video driver is \""
                  << sdl.VideoDriver()
                  << "\"); play where a desktop runs, or use --headless or --screenshot FILE\n";
        return kNoDisplay;
    }
    std::string error;
    auto window = GameWindow::Open(kept, error);
    if (!window) {
        std::cerr << "cannot open a window: " << error << " (try --headless)\n";
        return 1;
    }
    // The pictures' textures are made while the game may still be being built.
    GameLoop loop(*window, fonts);
    ReadAhead read = reading.get();
    read.KeepIfFor(*window);
    screen.reset();
    loop.KeepPicturesIn(std::move(read.pictures));
    loop.MakePreloaded(std::move(read.firstFrame));
    loop.UsePreloadedTexts(std::move(read.firstTexts));
    std::unique_ptr<GameHost> game = building.get();
    loop.Attach(*game);
    loop.FirstStepTaken();
    loop.SetAudio(&audio);
    loop.SetIconAfterFirstFrame();
    return loop.Run();
}

}  // namespace yr
