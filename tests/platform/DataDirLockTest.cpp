// The data folder's lock holds while its game runs, whatever happens to the file that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/DataDirLock.h"
#include "platform/TaggedTestSupport.h"

namespace yr {
namespace {

namespace fs = std::filesystem;

TEST(DataDirLockTest, AFolderStaysLockedWhenItsLockFileIsDeletedOrReplaced) {
    // Each change strikes the lock file while its first holder lives; the same refusal and the
    // same later success are expected whichever change was made.
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"kept", [](const fs::path&) {}},
        {"deleted", [](const fs::path& file) { fs::remove(file); }},
        {"replaced",
         [](const fs::path& file) {
             fs::remove(file);
             std::ofstream(file) << "1\n";
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        test::TempFolder folder;
        std::unique_ptr<DataDirLock> first, second;
        std::string message;
        ASSERT_EQ(DataDirLock::TryAcquire(folder.Path(), first, message),
                  DataDirLock::Outcome::Acquired);
        // After "replaced" a new file nobody has locked stands at the same path. A lock resting on
        // that file alone would be granted to the second caller here.
        change(folder / DataDirLock::kFileName);
        EXPECT_EQ(DataDirLock::TryAcquire(folder.Path(), second, message),
                  DataDirLock::Outcome::HeldElsewhere);
        EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
        // Destroying the holder frees the folder, so the last attempt must succeed even where the
        // lock file is gone or was rewritten.
        first.reset();
        EXPECT_EQ(DataDirLock::TryAcquire(folder.Path(), second, message),
                  DataDirLock::Outcome::Acquired)
            << message;
    }
}

}  // namespace
}  // namespace yr
