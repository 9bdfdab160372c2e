// Pictures kept between starts come back exactly; anything damaged, foreign or of another
// version is painted anew.
#include "platform/sdl/PictureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/art/Painter.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

PixelBuffer Picture() {
    PixelBuffer p(37, 21);
    Painter(p).Glow({18, 10}, 15, Color{0.9f, 0.4f, 0.1f, 0.8f});
    return p;
}

TEST(PictureCacheTest, KeptPicturesComeBackExactlyAndDamagedOrOldOnesAreMisses) {
    const fs::path data =
        fs::temp_directory_path() / ("yarrowen-pics-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const PixelBuffer picture = Picture();
    PixelBuffer out;
    {
        PictureCache cache(data.string(), "v1");
        EXPECT_FALSE(cache.Load("icon/star@52x52", out));
        cache.Store("icon/star@52x52", picture);
        ASSERT_TRUE(PictureCache(data.string(), "v1").Load("icon/star@52x52", out));
        EXPECT_EQ(out.Width(), 37);
        EXPECT_EQ(out.Bytes8(), picture.Bytes8());
        EXPECT_FALSE(cache.Load("icon/star@53x52", out)) << "another key";
    }
    const fs::path folder = data / "pictures-v1";
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const fs::path file = fs::directory_iterator(folder)->path();
    {  // one byte of the picture changed
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(60);
        f.put('\x01');
    }
    EXPECT_FALSE(PictureCache(data.string(), "v1").Load("icon/star@52x52", out));
    fs::resize_file(file, 30);
    EXPECT_FALSE(PictureCache(data.string(), "v1").Load("icon/star@52x52", out));

    PictureCache(data.string(), "v2");
    EXPECT_FALSE(fs::exists(folder)) << "another version's pictures stay";
    EXPECT_TRUE(fs::exists(data / "pictures-v2"));
    fs::remove_all(data);
}

// Packed and unpacked pictures are read whichever way the folder writes, so a folder written
// by another build is read, not painted again; damage to a packed one is a miss too.
TEST(PictureCacheTest, PackedPicturesComeBackExactlyAndEitherKindIsReadByBoth) {
    using Packing = PictureCache::Packing;
    const fs::path data =
        fs::temp_directory_path() / ("yarrowen-pics-packed-" + std::to_string(::getpid()));
    const PixelBuffer picture = Picture();
    const uintmax_t max = PictureCache::kMaxBytes;
    struct Case {
        Packing written, read;
    };
    for (const Case& c :
         {Case{Packing::kPacked, Packing::kPacked}, Case{Packing::kPacked, Packing::kNone},
          Case{Packing::kNone, Packing::kPacked}}) {
        fs::remove_all(data);
        PictureCache(data.string(), "v1", max, c.written).Store("glow", picture);
        PixelBuffer out;
        ASSERT_TRUE(PictureCache(data.string(), "v1", max, c.read).Load("glow", out));
        EXPECT_EQ(out.Width(), 37);
        EXPECT_EQ(out.Height(), 21);
        EXPECT_EQ(out.Bytes8(), picture.Bytes8());
    }
    fs::remove_all(data);
    PictureCache(data.string(), "v1", max, Packing::kPacked).Store("glow", picture);
    const fs::path file = fs::directory_iterator(data / "pictures-v1")->path();
    const uintmax_t size = fs::file_size(file);
    EXPECT_LT(size, picture.Bytes8().size() / 2) << "not packed";
    PixelBuffer out;
    {  // one byte of the packed pixels changed
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size) - 12);
        f.put('\x5a');
    }
    EXPECT_FALSE(PictureCache(data.string(), "v1").Load("glow", out));
    fs::resize_file(file, size / 2);
    EXPECT_FALSE(PictureCache(data.string(), "v1").Load("glow", out));
    EXPECT_TRUE(out.Empty()) << "a miss leaves no picture";
    fs::remove_all(data);
}

TEST(PictureCacheTest, TheFirstFramesKeysComeBackWhateverBytesTheyHoldAndACutListKeepsItsHead) {
    const fs::path data =
        fs::temp_directory_path() / ("yarrowen-first-keys-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::vector<std::string> keys{"back_weaponSmith", "panel:52x52 12", "odd\nkey 3", ""};
    PictureCache(data.string(), "v1").NoteFirstFrame(keys);
    EXPECT_EQ(PictureCache(data.string(), "v1").FirstFrameKeys(), keys);
    fs::resize_file(data / "pictures-v1" / "first-frame", 30);  // inside the second key
    EXPECT_EQ(PictureCache(data.string(), "v1").FirstFrameKeys(),
              std::vector<std::string>{"back_weaponSmith"});
    EXPECT_TRUE(PictureCache(data.string(), "v2").FirstFrameKeys().empty());
    fs::remove_all(data);
}

// Each window size keeps its own pictures: past the folder's bound, those used least lately
// go when it is opened, and those read go last.
TEST(PictureCacheTest, PastItsBoundTheFolderLetsGoOfThePicturesUsedLeastLately) {
    const fs::path data =
        fs::temp_directory_path() / ("yarrowen-pics-bound-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const PixelBuffer picture = Picture();  // about 3 kB a file
    {
        PictureCache cache(data.string(), "v1");
        for (int i = 0; i < 10; ++i) cache.Store("size " + std::to_string(i), picture);
    }
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    uintmax_t one = 0;
    for (const auto& entry : fs::directory_iterator(data / "pictures-v1")) {
        fs::last_write_time(entry.path(), past);
        one = entry.file_size();
    }
    PixelBuffer out;
    ASSERT_TRUE(PictureCache(data.string(), "v1").Load("size 7", out));  // used just now
    PictureCache bounded(data.string(), "v1", 5 * one);  // down to three quarters of it
    int kept = 0;
    for (int i = 0; i < 10; ++i) kept += bounded.Has("size " + std::to_string(i));
    EXPECT_EQ(kept, 3);
    EXPECT_TRUE(bounded.Load("size 7", out));
    fs::remove_all(data);
}

}  // namespace
}  // namespace yr
