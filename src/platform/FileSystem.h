#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/FileError.h"

namespace yr {

// The file operations the game needs, so that tests can put a failing disk under the code that
// saves. Every operation throws FileError when the system refuses it; none fails silently.
class FileSystem {
  public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    // False only when nothing is at `path`; an error that hides the answer throws.
    virtual bool Exists(const Path& path) const = 0;
    virtual Bytes ReadFile(const Path& path) const = 0;

    // Replaces or creates `path` so that it holds either its old bytes or all of `bytes`, even
    // across a crash: temporary file beside it, flushed to disk, renamed over, folder synced.
    // On failure the old file is untouched and no temporary file is left. A link at `path` is
    // followed: the file it ends at is replaced there, and the link stays.
    virtual void WriteAtomically(const Path& path, ByteView bytes) = 0;
    // Like WriteAtomically but never replaces an existing file: returns false when `path`
    // already exists.
    virtual bool CreateAtomically(const Path& path, ByteView bytes) = 0;

    virtual void CreateDirectories(const Path& path) = 0;
    virtual void Rename(const Path& from, const Path& to) = 0;
    // Returns false when there was nothing to remove.
    virtual bool Remove(const Path& path) = 0;
    // Names of the entries of a folder, sorted.
    virtual std::vector<std::string> ListDirectory(const Path& path) const = 0;
};

}  // namespace yr
