// The music loop kept between starts: read back as made, and made anew when the file is
// damaged or from another version of the game.
#include "platform/sdl/MusicCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundSynth.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

TEST(MusicCacheTest, KeptLoopComesBackAsMadeAndADamagedOrOldOneIsMadeAnew) {
    const fs::path folder =
        fs::temp_directory_path() / ("yarrowen-music-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "music-0123456789ab.pcm") << "an older game's loop";
    const PcmClip made = SoundSynth::Music();

    EXPECT_EQ(MusicCache(folder.string()).Load().samples, made.samples);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u) << "the older loop stays";
    const auto written = fs::last_write_time(kept[0]);
    fs::last_write_time(kept[0], written - std::chrono::hours(1));
    EXPECT_EQ(MusicCache(folder.string()).Load().samples, made.samples);
    EXPECT_EQ(fs::last_write_time(kept[0]), written - std::chrono::hours(1)) << "made anew";

    {  // one sample changed: the checksum no longer holds
        std::fstream file(kept[0], std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(100);
        file.put('\x7f');
    }
    EXPECT_EQ(MusicCache(folder.string()).Load().samples, made.samples);
    fs::resize_file(kept[0], 50);
    EXPECT_EQ(MusicCache(folder.string()).Load().samples, made.samples);
    EXPECT_GT(fs::file_size(kept[0]), 50u) << "the damaged file is written anew";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace yr
