#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace yr {

// An exclusive lock on a data folder (flock on "yarrowen.lock" in it), held as long as the
// object lives, so that two games never write the same save: the last writer would throw the
// other's progress away. The save tool takes it too while it edits.
class DataDirLock {
  public:
    enum class Outcome { Acquired, HeldElsewhere, Unavailable };
    static constexpr const char* kFileName = "yarrowen.lock";

    // Locks `dataDir`. HeldElsewhere when another process holds it; Unavailable when the lock
    // file cannot be made (a read-only folder), which does not stop a game. `create` false
    // leaves a folder without a lock file alone (no game ever ran there).
    static Outcome TryAcquire(const std::filesystem::path& dataDir,
                              std::unique_ptr<DataDirLock>& lock, std::string& message,
                              bool create = true);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::filesystem::path& File() const { return file_; }

  private:
    DataDirLock(std::filesystem::path file, int fd) : file_(std::move(file)), fd_(fd) {}

    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace yr
