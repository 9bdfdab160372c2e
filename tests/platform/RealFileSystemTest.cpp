// Reading files the player's folder may hold instead of a save: special files and huge ones.
#include "platform/RealFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/RefusedFileError.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

// Each kind of file the game must refuse at once instead of blocking or reading forever.
enum class Odd { Fifo, DevZero, Oversized, Folder };

void MakeOdd(Odd kind, const fs::path& path) {
    switch (kind) {
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Odd::DevZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Odd::Oversized:  // sparse: takes no room on the disk
            test::WriteBytes(path, Bytes{0x7E});
            fs::resize_file(path, RealFileSystem::kMaxReadBytes + 1);
            break;
        case Odd::Folder:
            fs::create_directory(path);
            break;
    }
}

TEST(RealFileSystemTest, ReadsOnlyRegularFilesUpToTheLimit) {
    test::TempFolder folder;
    RealFileSystem files;
    int n = 0;
    for (Odd kind : {Odd::Fifo, Odd::DevZero, Odd::Oversized, Odd::Folder}) {
        SCOPED_TRACE(n);
        const fs::path path = folder / ("odd" + std::to_string(n++));
        MakeOdd(kind, path);
        EXPECT_THROW(files.ReadFile(path), RefusedFileError);
    }
    const fs::path limit = folder / "limit";
    test::WriteBytes(limit, Bytes{1});
    fs::resize_file(limit, RealFileSystem::kMaxReadBytes);
    EXPECT_EQ(files.ReadFile(limit).size(),
              static_cast<std::size_t>(RealFileSystem::kMaxReadBytes));
}

}  // namespace
}  // namespace yr
