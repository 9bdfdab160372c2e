#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/RealFileSystem.h"

namespace yr {

// A step of file access that FaultyFileSystem can make fail.
enum class FileFault {
    Create,      // creating the temporary file
    Write,       // a write call fails outright (EIO)
    FullDisk,    // the disk fills up: a short write, then ENOSPC (see FillDiskAfter)
    Flush,       // fsync of the written file
    Close,       // closing the written file
    Rename,      // renaming the temporary file over the target
    Link,        // linking a new file into place (CreateAtomically)
    SyncFolder,  // fsync of the folder after the rename
    Read,        // reading a whole file
};

// The real file system with failures on demand, for tests of code that must survive a failing
// disk: each injected fault makes its step fail the way the system would (EIO, or ENOSPC for a
// full disk) while every other step works for real on real files.
class FaultyFileSystem : public RealFileSystem {
  public:
    // Fails the next `times` uses of a step; a negative count fails every use until Clear().
    // Inject(FileFault::FullDisk) fills the disk at once (FillDiskAfter(0)).
    void Inject(FileFault fault, int times = 1);
    // Lets writes store `freeBytes` more bytes in all, then fails them with ENOSPC.
    void FillDiskAfter(std::size_t freeBytes);
    void Clear();
    // How many times a fault has struck since the last Clear().
    int Struck(FileFault fault) const { return struck_[Index(fault)]; }

    Bytes ReadFile(const Path& path) const override;

  protected:
    int OpenNew(const std::string& path) override;
    long WriteSome(int fd, const std::uint8_t* data, std::size_t size) override;
    int SyncFile(int fd) override;
    int CloseFile(int fd) override;
    int RenameFile(const std::string& from, const std::string& to) override;
    int LinkFile(const std::string& from, const std::string& to) override;
    int SyncFolder(const std::string& folder) override;

  private:
    static constexpr std::size_t kFaultCount = 9;
    static std::size_t Index(FileFault fault) { return static_cast<std::size_t>(fault); }
    // True (and errno set to EIO) when an injected fault takes this use of the step.
    bool Strike(FileFault fault) const;

    mutable std::array<int, kFaultCount> pending_{};
    mutable std::array<int, kFaultCount> struck_{};
    std::optional<std::size_t> freeBytes_;
};

}  // namespace yr
