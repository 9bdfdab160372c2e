#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace yr {

// The device's own files through POSIX calls. An atomic write goes to "<name>.tmp-<pid>-<n>"
// beside the target, is fsynced, renamed over the target, and the folder is fsynced. Temporary
// files left by a process that died mid-write are removed by the next write to the same file.
// The single steps are virtual so that a test double can fail any one of them.
class RealFileSystem : public FileSystem {
  public:
    // The largest file ReadFile takes; a save of every smithy is a few kilobytes.
    static constexpr long long kMaxReadBytes = 16LL << 20;

    // Reads regular files only, up to kMaxReadBytes; anything else throws RefusedFileError.
    bool Exists(const Path& path) const override;
    Bytes ReadFile(const Path& path) const override;
    void WriteAtomically(const Path& path, ByteView bytes) override;
    bool CreateAtomically(const Path& path, ByteView bytes) override;
    void CreateDirectories(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    bool Remove(const Path& path) override;
    std::vector<std::string> ListDirectory(const Path& path) const override;

  protected:
    // Each step returns what its system call returns and leaves errno set when it fails.
    virtual int OpenNew(const std::string& path);
    virtual long WriteSome(int fd, const std::uint8_t* data, std::size_t size);
    virtual int SyncFile(int fd);
    virtual int CloseFile(int fd);
    virtual int RenameFile(const std::string& from, const std::string& to);
    virtual int LinkFile(const std::string& from, const std::string& to);
    virtual int SyncFolder(const std::string& folder);

  private:
    // Writes and syncs a fresh temporary file beside `path`; removes it again on failure.
    Path WriteTemporary(const Path& path, ByteView bytes);
    void WriteAll(int fd, const Path& temporary, ByteView bytes);
    void SyncFolderOf(const Path& path);
    void SweepStaleTemporaries(const Path& path);

    std::atomic<unsigned> counter_{0};
    std::mutex sweptMutex_;
    std::set<std::string> swept_;
};

}  // namespace yr
