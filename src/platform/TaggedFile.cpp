/*
 * Joins the codec to the file system: reads pass a file's bytes to a decoder, and writes build the
 * full new content in memory before WriteBytes makes the folder and hands the bytes on. A file can
 * also be kept beside itself, as a copy or by renaming, under a name that is numbered until a free
 * one is found.
 */
#include "platform/TaggedFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <ctime>

namespace yr {

TaggedEntries TaggedFile::ReadAll(const Path& path) const {
    return TaggedCodec::DecodeStrict(files_.ReadFile(path));
}

TaggedSalvage TaggedFile::ReadSalvaging(const Path& path) const {
    return TaggedCodec::Salvage(files_.ReadFile(path));
}

void TaggedFile::Write(const Path& path, const TaggedEntries& changesInOrder) {
    if (!files_.Exists(path)) {
        WriteBytes(path, TaggedCodec::Encode(changesInOrder));
        return;
    }
    // The old content is read and checked before anything is written, so a throw for damage leaves
    // the file as it was.
    WriteBytes(path, TaggedCodec::Rewrite(files_.ReadFile(path), changesInOrder));
}

void TaggedFile::WriteAll(const Path& path, const TaggedEntries& entries) {
    WriteBytes(path, TaggedCodec::Encode(entries));
}

TaggedFile::Path TaggedFile::KeepCopy(const Path& path, std::string_view label,
                                      std::string_view stamp) {
    const Bytes bytes = files_.ReadFile(path);
    const std::string base = fmt::format("{}.{}-{}", path.filename().string(), label, stamp);
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::string name = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
        const Path copy = path.parent_path() / name;
        if (files_.CreateAtomically(copy, bytes)) return copy;
    }
    // Reached when all 1000 names, up to the suffix "-1000", were refused; the error names the
    // original path, not a copy.
    throw FileError("keep a copy of", path, EEXIST);
}

TaggedFile::Path TaggedFile::MoveAside(const Path& path, std::string_view stamp) {
    const std::string base = path.filename().string() + ".damaged-" + std::string(stamp);
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::string name = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
        const Path aside = path.parent_path() / name;
        if (files_.Exists(aside)) continue;
        files_.Rename(path, aside);
        return aside;
    }
    throw FileError("set aside", path, EEXIST);
}

std::string TaggedFile::DamagedStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}

void TaggedFile::WriteBytes(const Path& path, ByteView bytes) {
    // A bare file name has no parent path, and so no folder to create.
    if (path.has_parent_path()) files_.CreateDirectories(path.parent_path());
    files_.WriteAtomically(path, bytes);
}

}  // namespace yr
