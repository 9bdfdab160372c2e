#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace yr {

// An exclusive lock on a data folder, held as long as the object lives, so that two games never
// write the same save: the last writer would throw the other's progress away. The lock is a
// flock on the folder itself, which no one can delete while it is held (a lock on a file in it
// was lost when the file was deleted); "yarrowen.lock" in the folder only names the holder's pid
// for the message. The save tool takes it too while it edits.
class DataDirLock {
  public:
    enum class Outcome { Acquired, HeldElsewhere, Unavailable };
    static constexpr const char* kFileName = "yarrowen.lock";

    // Locks `dataDir`. HeldElsewhere when another process holds it; Unavailable when the folder
    // cannot be opened or locked (a file system without locks), which does not stop a game.
    // `create` false makes neither the folder nor the lock file (no game ever ran there).
    static Outcome TryAcquire(const std::filesystem::path& dataDir,
                              std::unique_ptr<DataDirLock>& lock, std::string& message,
                              bool create = true);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    DataDirLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::filesystem::path folder_;
    int fd_ = -1;
};

}  // namespace yr
