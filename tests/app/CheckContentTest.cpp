#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessRunner.h"
#include "app/SessionConfig.h"
#include "harness/GameHarness.h"

namespace yr::test {
namespace {

TEST(CheckContentTest, ValidatesWithoutTouchingThePlayersFiles) {
    const std::string root = MakeTempDir("yarrowen-check-test");
    SessionConfig config;
    config.contentDir = YARROWEN_TEST_CONTENT_DIR;
    config.dataDir = root + "/data";
    config.configDir = root + "/config";
    EXPECT_EQ(CheckContent(config), 0);
    EXPECT_FALSE(std::filesystem::exists(config.dataDir + "/Yarrowen1"));

    config.contentDir = root + "/broken";
    std::filesystem::create_directories(config.contentDir);
    std::ofstream(config.contentDir + "/board.json") << "{not json";
    EXPECT_EQ(CheckContent(config), 1);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace yr::test
