#include "platform/sdl/WindowApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSession.h"

namespace yr {
namespace {

// Where no display can be opened SDL falls back to a driver that shows nothing (the tests'
// dummy one is such a driver): the window exits at once with a reason instead of playing
// unseen until it is killed. A start whose window size is kept and whose pictures are not
// paints its first frame beside SDL's start from the game being built: exiting early, it
// must not take the game away while that painting reads it.
TEST(WindowAppTest, AWindowWithoutADisplayExitsWithAReason) {
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);  // the software path, as without a GPU
    for (bool keptSize : {false, true}) {
        const auto root = std::filesystem::temp_directory_path() /
                          ("yarrowen-no-display-" + std::to_string(::getpid()));
        SessionConfig config;
        config.contentDir = YARROWEN_SOURCE_CONTENT_DIR;
        config.dataDir = (root / "data").string();
        config.configDir = (root / "config").string();
        config.memoryPrefs = true;
        if (keptSize) {
            std::filesystem::create_directories(config.configDir);
            std::ofstream(config.configDir + "/preferences.json")
                << R"({"windowWidth": {"int": 540}, "windowHeight": {"int": 960}})";
        }
        WindowOptions options;
        options.dataDir = config.dataDir;
        options.configDir = config.configDir;
        options.cacheDir = (root / "cache").string();
        options.contentDir = config.contentDir;
        auto makeGame = [&config](AudioBackend* audio, DeviceInfo* device) {
            return std::make_unique<GameSession>(config, audio, device);
        };
        testing::internal::CaptureStderr();
        const int code = RunWindowedGame(makeGame, options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_NE(said.find("--headless"), std::string::npos) << said;
        std::filesystem::remove_all(root);
    }
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

}  // namespace
}  // namespace yr
