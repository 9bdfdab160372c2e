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

// A save or preferences file the player keeps elsewhere behind a link was replaced by a
// regular file at the first write, so the file the link named was never updated again.
TEST(RealFileSystemTest, WritingALinkedFileReplacesTheFileTheLinkNames) {
    struct Case {
        const char* name;
        const char* link;    // what the link holds
        const char* target;  // the file that must receive the bytes, under the folder
    };
    const Case cases[] = {
        {"absolute link", nullptr, "elsewhere/save.txt"},
        {"relative link", "../elsewhere/save.txt", "elsewhere/save.txt"},
        {"link to a link", "chain", "elsewhere/save.txt"},
        {"link to a file not made yet", "../elsewhere/new.txt", "elsewhere/new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        fs::create_directories(folder / "elsewhere");
        fs::create_directories(folder / "data");
        const fs::path save = folder / "elsewhere/save.txt";
        test::WriteBytes(save, Bytes{1, 2, 3});
        const fs::path link = folder / "data/saveData.txt";
        if (!c.link) {
            fs::create_symlink(save, link);
        } else if (std::string(c.link) == "chain") {
            fs::create_symlink(save, folder / "data/chain");
            fs::create_symlink("chain", link);
        } else {
            fs::create_symlink(c.link, link);
        }
        RealFileSystem files;
        files.WriteAtomically(link, Bytes{7, 8});
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(test::ReadBytes(folder / c.target), (Bytes{7, 8}));
        EXPECT_EQ(files.ReadFile(link), (Bytes{7, 8}));
    }
}

}  // namespace
}  // namespace yr
