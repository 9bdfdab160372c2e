/*
 * Reads files whole and puts new content in place so that the target name never shows a
 * half-written file. Both atomic writers first sweep leftovers, then write and sync a temporary
 * file in the target's folder, give it the target's name and sync the folder. A failed step throws
 * FileError with the errno of that step, so cleanup in between has to preserve it. The name
 * counter and the set of swept paths are the only state kept between calls.
 */
#include "platform/RealFileSystem.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

#include "platform/RefusedFileError.h"

namespace yr {

namespace {

// A bare name such as "save.dat" has an empty parent path, which could be neither opened nor
// listed, so the current folder stands in.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

// Closes and removes a temporary file after a failed step, keeping the step's errno.
void Discard(int fd, const std::filesystem::path& temporary) {
    const int saved = errno;
    // Callers pass -1 when the descriptor has already been given to close.
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    errno = saved;
}

// Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH counts as gone:
// EPERM means it is alive under another user. Text that is not wholly a positive number gives
// false, so an unfamiliar file name is left alone.
bool ProcessIsGone(std::string_view pidText) {
    int pid = 0;
    const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (ec != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return false;
    // This process's own temporaries may belong to a write still running on another thread.
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

// The file a chain of links at `path` ends at (relative links read from their own folder), so
// that a save kept elsewhere behind a link is replaced there and the link stays. A path that
// is no link, or names nothing yet, is itself; a loop of links gives up at the kernel's depth.
std::filesystem::path FinalTarget(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        // A link /a/save that points to ../b/save continues as /a/../b/save, whatever the current
        // folder is.
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    return path;
}

}  // namespace

bool RealFileSystem::Exists(const Path& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return true;
    // Only these two errors mean that nothing is there. Others, such as a folder without search
    // permission, throw, so that a file out of reach is not taken for a missing one.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError("look up", path, errno);
}

Bytes RealFileSystem::ReadFile(const Path& path) const {
    // O_NONBLOCK so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError("open", path, errno);
    struct stat info {};
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // The error is saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        throw FileError("look up", path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw RefusedFileError(path, "not a regular file");
    }
    if (info.st_size > kMaxReadBytes) {
        ::close(fd);
        throw RefusedFileError(
            path, fmt::format("{} bytes, over the limit of {}", info.st_size, kMaxReadBytes));
    }
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any byte arrived, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw FileError("read", path, error);
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() > static_cast<std::size_t>(kMaxReadBytes)) {  // grew while read
            ::close(fd);
            throw RefusedFileError(path, fmt::format("over the limit of {} bytes", kMaxReadBytes));
        }
    }
    ::close(fd);
    return bytes;
}

void RealFileSystem::WriteAtomically(const Path& linkOrFile, ByteView bytes) {
    // Links are resolved before anything is written: a rename onto the link would replace the link
    // itself, and the temporary file must lie on the target's own file system for the rename to
    // work.
    const Path path = FinalTarget(linkOrFile);
    SweepStaleTemporaries(path);
    const Path temporary = WriteTemporary(path, bytes);
    if (RenameFile(temporary.string(), path.string()) != 0) {
        Discard(-1, temporary);
        throw FileError("replace", path, errno);
    }
    // If this sync throws, the new content already stands under the target name.
    SyncFolderOf(path);
}

// Hard-linking the temporary file to the final name fails with EEXIST when the name is taken, so
// the test and the creation are one step. An existing file is left as it was and the result is
// false.
bool RealFileSystem::CreateAtomically(const Path& path, ByteView bytes) {
    SweepStaleTemporaries(path);
    const Path temporary = WriteTemporary(path, bytes);
    // Both names now refer to the same file, so removing the temporary one leaves the content
    // under the final name.
    if (LinkFile(temporary.string(), path.string()) == 0) {
        ::unlink(temporary.c_str());
        SyncFolderOf(path);
        return true;
    }
    const int error = errno;
    // These errors are taken to mean that the file system has no hard links; a stat then looks for
    // an existing file and a rename puts the new one in place.
    const bool noHardLinks = error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
    struct stat info {};
    if (error == EEXIST || (noHardLinks && ::stat(path.c_str(), &info) == 0)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (noHardLinks && RenameFile(temporary.string(), path.string()) == 0) {
        SyncFolderOf(path);
        return true;
    }
    Discard(-1, temporary);
    // After a failed rename errno is the rename's, kept by Discard; otherwise the error saved from
    // the link call is reported.
    throw FileError("create", path, noHardLinks ? errno : error);
}

void RealFileSystem::CreateDirectories(const Path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw FileError("create folder", path, ec.value());
}

void RealFileSystem::Rename(const Path& from, const Path& to) {
    if (RenameFile(from.string(), to.string()) != 0) throw FileError("rename", from, errno);
    SyncFolderOf(to);
    // A move between folders changes both of them, so the old one is synced too, after the new
    // name has been made durable.
    if (FolderOf(from) != FolderOf(to)) SyncFolderOf(from);
}

// False means there was nothing to remove; a folder that still has entries is an error.
bool RealFileSystem::Remove(const Path& path) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(path, ec);
    if (ec) throw FileError("remove", path, ec.value());
    return removed;
}

std::vector<std::string> RealFileSystem::ListDirectory(const Path& path) const {
    std::error_code ec;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end;
         it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Errors from opening the folder and from stepping through it both end the loop and are
    // reported here, so a partial list is never returned.
    if (ec) throw FileError("list", path, ec.value());
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

int RealFileSystem::OpenNew(const std::string& path) {
    // O_EXCL makes the call fail on an existing name instead of writing into that file.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

long RealFileSystem::WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}

int RealFileSystem::SyncFile(int fd) {
    return ::fsync(fd);
}

int RealFileSystem::CloseFile(int fd) {
    return ::close(fd);
}

int RealFileSystem::RenameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int RealFileSystem::LinkFile(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str());
}

// A folder has to be opened to be synced; errno is carried past the close so that the caller sees
// the sync's error.
int RealFileSystem::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

FileSystem::Path RealFileSystem::WriteTemporary(const Path& path, ByteView bytes) {
    // For "save.dat" in process 812 the first name is "save.dat.tmp-812-0". The process id lets a
    // later sweep tell whether the writer is gone, and the counter keeps writes of this object
    // apart.
    const Path temporary = FolderOf(path) / (TemporaryPrefix(path) + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter_++));
    const int fd = OpenNew(temporary.string());
    if (fd < 0) throw FileError("create", temporary, errno);
    WriteAll(fd, temporary, bytes);
    // The content must reach the disk before the file gets its final name, or a power cut could
    // leave that name on incomplete data.
    if (SyncFile(fd) != 0) {
        Discard(fd, temporary);
        throw FileError("flush", temporary, errno);
    }
    if (CloseFile(fd) != 0) {
        Discard(-1, temporary);
        throw FileError("close", temporary, errno);
    }
    return temporary;
}

void RealFileSystem::WriteAll(int fd, const Path& temporary, ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the next round offers
        // the remaining 6.
        const long n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno and would repeat for ever, so it is reported as
            // a full disk.
            if (n == 0) errno = ENOSPC;
            // This closes the descriptor and removes the file, so WriteTemporary has nothing left
            // to clean up when the exception passes through.
            Discard(fd, temporary);
            throw FileError("write", temporary, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void RealFileSystem::SyncFolderOf(const Path& path) {
    const Path folder = FolderOf(path);
    if (SyncFolder(folder.string()) != 0) throw FileError("sync folder", folder, errno);
}

void RealFileSystem::SweepStaleTemporaries(const Path& path) {
    {
        std::lock_guard lock(sweptMutex_);
        // Each path is swept once per object. The lock covers only the set, not the folder scan
        // that follows.
        if (!swept_.insert(path.string()).second) return;
    }
    const std::string prefix = TemporaryPrefix(path);
    // Errors here end the sweep quietly, since the write itself does not depend on it.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        // From "save.dat.tmp-812-0" the rest is "812-0" and the id "812"; without a dash the whole
        // rest is tested.
        if (ProcessIsGone(rest.substr(0, rest.find('-')))) ::unlink(it->path().c_str());
    }
}

}  // namespace yr
