/*
 * Checks, on real folders under the temporary directory, that preparing the cache folder clears
 * old cache entries out of the data folder, and that the cache path is resolved from an explicit
 * argument, XDG_CACHE_HOME or HOME, in that order.
 */
#include "platform/sdl/CacheFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/DataPaths.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

// What an earlier version kept in the data folder goes; the player's files stay.
TEST(CacheFolderTest, TheOldCacheInTheDataFolderIsRemovedAndTheSaveKept) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root =
        fs::temp_directory_path() / ("yarrowen-cache-" + std::to_string(::getpid()));
    const fs::path data = root / "data", cache = root / "cache/yarrowen";
    // Only the data side is created here; the cache folder does not exist yet, so Prepare has to
    // make it.
    fs::create_directories(data / "pictures-2c8cb0a0fe18-39f1");
    fs::create_directories(data / "Yarrowen1");
    std::ofstream(data / "pictures-2c8cb0a0fe18-39f1" / "0123.px") << "pixels";
    std::ofstream(data / "music-8d49fab9950e.pcm") << "an older game's loop";
    std::ofstream(data / "Yarrowen1" / "saveData.txt") << "progress";
    // Shares the "music-" beginning with a cached loop but must survive: a sweep that went by that
    // prefix alone would delete a player's file.
    std::ofstream(data / "music-notes.txt") << "not the game's";
    std::ofstream(data / "yarrowen.log") << "log";

    EXPECT_EQ(CacheFolder::Prepare(cache.string(), data.string()), cache.string());
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_FALSE(fs::exists(data / "pictures-2c8cb0a0fe18-39f1"));
    EXPECT_FALSE(fs::exists(data / "music-8d49fab9950e.pcm"));
    EXPECT_TRUE(fs::exists(data / "Yarrowen1" / "saveData.txt"));
    EXPECT_TRUE(fs::exists(data / "music-notes.txt"));
    EXPECT_TRUE(fs::exists(data / "yarrowen.log"));
    // Kept in the cache itself, it stays: the caches clear out their own old versions.
    std::ofstream(cache / "music-8d49fab9950e.pcm") << "this game's loop";
    CacheFolder::Prepare(cache.string(), data.string());
    EXPECT_TRUE(fs::exists(cache / "music-8d49fab9950e.pcm"));
    // A cache folder that is the data folder is left alone.
    CacheFolder::Prepare(cache.string(), cache.string());
    // With both paths the same, sweeping the data folder would empty the cache in use.
    EXPECT_TRUE(fs::exists(cache / "music-8d49fab9950e.pcm"));
    fs::remove_all(root);
}

TEST(CacheFolderTest, TheCacheFollowsTheXdgRules) {
    const char* home = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string savedHome = home ? home : "";
    const fs::path root =
        fs::temp_directory_path() / ("yarrowen-xdg-" + std::to_string(::getpid()));
    // The environment belongs to the whole process, so HOME is put back at the end for later
    // tests.
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "xdg").c_str(), 1);
    const std::string data = (root / "d").string(), config = (root / "c").string();
    EXPECT_EQ(DataPaths::Resolve(data, config).cacheDir, (root / "xdg/yarrowen").string());
    // A folder given by the caller wins even while XDG_CACHE_HOME is set.
    EXPECT_EQ(DataPaths::Resolve(data, config, "/elsewhere").cacheDir, "/elsewhere");
    unsetenv("XDG_CACHE_HOME");
    // Without the variable the path falls back to .cache under HOME, which is why HOME points into
    // the test's own folder.
    EXPECT_EQ(DataPaths::Resolve(data, config).cacheDir, (root / ".cache/yarrowen").string());
    setenv("HOME", savedHome.c_str(), 1);
    fs::remove_all(root);
}

}  // namespace
}  // namespace yr
