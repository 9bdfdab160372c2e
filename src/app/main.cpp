#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/ScenarioCommands.h"
#include "app/SessionConfig.h"
#include "platform/ContentError.h"
#include "platform/DataDirLock.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#ifdef YARROWEN_HAS_WINDOW
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/WindowApp.h"
#endif

namespace {

std::string DefaultContentDir(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    for (fs::path p : {exe.parent_path() / "content", exe.parent_path().parent_path() / "content",
                       exe.parent_path().parent_path() / "share/yarrowen/content"}) {
        if (fs::exists(p / "smithies.json", ec)) return p.string();
    }
    return YARROWEN_SOURCE_CONTENT_DIR;
}

// A second game on the same folder would throw away the first one's progress at its next save.
constexpr int kFolderInUse = 3;
// Usage errors exit 2, as a bad script line does.
constexpr int kBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    yr::GameOptions o;
    CLI::App app{"Yarrowen: an idle merge game about a row of smithies"};
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--seconds", o.seconds, "Game seconds to run headless")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                double seconds = 0;
                if (!yr::ParseGameSeconds(text, seconds))
                    return "--seconds needs a number from 0 to " +
                           std::to_string(static_cast<long>(yr::kMaxGameSeconds)) + ", not " + text;
                return "";
            },
            "SECONDS"));
    app.add_flag("--realtime", o.realtime, "Pace headless frames to the wall clock");
    app.add_option("--script", o.script, "Play a scenario script headless")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Render off screen and save a PNG");
    app.add_option("--frames", o.frames, "Frames before the screenshot")
        ->check(CLI::PositiveNumber);
    auto* seed = app.add_option("--seed", o.seed, "Seed of the random numbers");
    app.add_option("--data-dir", o.dataDir, "Folder of the save file and logs");
    app.add_option("--config-dir", o.configDir, "Folder of the preferences");
    app.add_option("--content", o.contentDir, "Folder of the game content");
    app.add_flag("--check-content", o.checkContent, "Check the content and exit (0 when valid)");
    app.add_flag("--verbose", o.verbose, "Print every log line, not only warnings and errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : kBadArguments;
    }
    o.seedGiven = seed->count() > 0;

    auto paths = yr::DataPaths::Resolve(o.dataDir, o.configDir);
    yr::SessionConfig config;
    config.dataDir = paths.dataDir;
    config.configDir = paths.configDir;
    config.contentDir = o.contentDir.empty() ? DefaultContentDir(argv[0]) : o.contentDir;
    config.seed = o.seedGiven ? o.seed : static_cast<uint64_t>(std::random_device{}());
    yr::Log::OpenFile(paths.LogFile());
    // The log file has every line; the terminal only what needs attention.
    yr::Log::SetQuiet(!o.verbose);

    try {
        if (o.checkContent) {
            return yr::CheckContent(config);
        }
        std::unique_ptr<yr::DataDirLock> lock;
        std::string why;
        if (yr::DataDirLock::TryAcquire(paths.dataDir, lock, why) ==
            yr::DataDirLock::Outcome::HeldElsewhere) {
            std::cerr << "yarrowen: not started: " << why << '\n';
#ifdef YARROWEN_HAS_WINDOW
            if (!o.headless && o.script.empty())
                yr::ErrorBox::Show("Yarrowen is already running",
                                   "Yarrowen is already running on this save.\n\n" + why);
#endif
            return kFolderInUse;
        }
        if (!lock) yr::Log::Error("Playing without the data folder's lock: " + why);
        if (o.headless || !o.script.empty()) {
            return yr::RunHeadless(o, config);
        }
#ifdef YARROWEN_HAS_WINDOW
        config.fakeClocks = false;
        yr::WindowOptions window;
        window.dataDir = config.dataDir;
        window.configDir = config.configDir;
        window.contentDir = config.contentDir;
        window.screenshotPath = o.screenshot;
        window.screenshotFrames = o.frames;
        auto makeGame = [&config](yr::AudioBackend* audio, yr::DeviceInfo* device) {
            return std::make_unique<yr::GameSession>(config, audio, device);
        };
        return yr::RunWindowedGame(makeGame, window);
#else
        std::cerr << "This build has no window; run with --headless\n";
        return 1;
#endif
    } catch (const yr::ContentError& e) {
        std::cerr << "content error: " << e.what() << '\n';
        return 1;
    }
}
