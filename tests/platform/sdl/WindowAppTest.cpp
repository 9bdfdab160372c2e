#include "platform/sdl/WindowApp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameSession.h"

namespace yr {
namespace {

// Where no display can be opened SDL falls back to a driver that shows nothing (the tests'
// dummy one is such a driver): the window exits at once with a reason instead of playing
// unseen until it is killed.
TEST(WindowAppTest, AWindowWithoutADisplayExitsWithAReason) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("yarrowen-no-display-" + std::to_string(::getpid()));
    SessionConfig config;
    config.contentDir = YARROWEN_SOURCE_CONTENT_DIR;
    config.dataDir = (root / "data").string();
    config.configDir = (root / "config").string();
    config.memoryPrefs = true;
    WindowOptions options;
    options.dataDir = config.dataDir;
    options.configDir = config.configDir;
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

}  // namespace
}  // namespace yr
