#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/TaggedCodec.h"
#include "platform/TaggedEntries.h"

namespace yr {

// The serialisation service for save files: reads and writes tagged entry files through a
// FileSystem. It holds no data of its own; the caller keeps the values in memory.
// Errors: FileError when the file system refuses (see FileSystem), TaggedFormatError when a
// file that must be whole is damaged. A damaged file is never overwritten by Write().
class TaggedFile {
  public:
    using Path = std::filesystem::path;

    explicit TaggedFile(FileSystem& files) : files_(files) {}

    bool Exists(const Path& path) const { return files_.Exists(path); }

    // Every entry of the file; throws TaggedFormatError unless every byte is accounted for.
    TaggedEntries ReadAll(const Path& path) const;
    // Every entry that can be read, and where the damage is if there is any.
    TaggedSalvage ReadSalvaging(const Path& path) const;

    // Saves `changesInOrder` over the file: the changes first, in their order, then every other
    // entry of the current file copied unchanged. Creates the file and its folders if missing.
    // Throws TaggedFormatError, leaving the file alone, if the current file is damaged.
    void Write(const Path& path, const TaggedEntries& changesInOrder);
    // Replaces the file with exactly `entries` (no entries gives an empty file).
    void WriteAll(const Path& path, const TaggedEntries& entries);

    // Keeps a copy of `path` beside it as "<name>.damaged-<stamp>", never replacing an earlier
    // copy (a taken name gets "-2", "-3", ... appended). Returns the copy's path.
    Path KeepDamagedCopy(const Path& path, std::string_view stamp) {
        return KeepCopy(path, "damaged", stamp);
    }
    // The same with another word for why it is kept: "<name>.<label>-<stamp>".
    Path KeepCopy(const Path& path, std::string_view label, std::string_view stamp);
    // Renames `path` to the first free "<name>.damaged-<stamp>" name, for files that must not
    // be read (special or oversized); returns the new path.
    Path MoveAside(const Path& path, std::string_view stamp);
    // "YYYY-MM-DDTHH-MM-SS" in local time, the stamp of a damaged copy.
    static std::string DamagedStamp(std::chrono::system_clock::time_point when);

  private:
    void WriteBytes(const Path& path, ByteView bytes);

    FileSystem& files_;
};

}  // namespace yr
