/*
 * Puts a possible failure in front of the single steps of RealFileSystem. Inject arms a count in
 * pending_, Strike uses it up and tallies the hit in struck_, and a step that is not struck runs
 * for real. A full disk works differently: freeBytes_ is a budget that WriteSome spends.
 */
#include "platform/FaultyFileSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace yr {

void FaultyFileSystem::Inject(FileFault fault, int times) {
    // A full disk ignores times and lasts until Clear or another FillDiskAfter.
    if (fault == FileFault::FullDisk) {
        FillDiskAfter(0);
        return;
    }
    pending_[Index(fault)] = times;
}

void FaultyFileSystem::FillDiskAfter(std::size_t freeBytes) {
    freeBytes_ = freeBytes;
}

void FaultyFileSystem::Clear() {
    pending_.fill(0);
    struck_.fill(0);
    freeBytes_.reset();
}

bool FaultyFileSystem::Strike(FileFault fault) const {
    int& pending = pending_[Index(fault)];
    if (pending == 0) return false;
    // A negative count is left as it is, so it goes on striking.
    if (pending > 0) --pending;
    ++struck_[Index(fault)];
    errno = EIO;
    return true;
}

Bytes FaultyFileSystem::ReadFile(const Path& path) const {
    if (Strike(FileFault::Read)) throw FileError("read", path, EIO);
    return RealFileSystem::ReadFile(path);
}

int FaultyFileSystem::OpenNew(const std::string& path) {
    return Strike(FileFault::Create) ? -1 : RealFileSystem::OpenNew(path);
}

long FaultyFileSystem::WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    if (Strike(FileFault::Write)) return -1;
    if (!freeBytes_) return RealFileSystem::WriteSome(fd, data, size);
    if (*freeBytes_ == 0) {
        ++struck_[Index(FileFault::FullDisk)];
        errno = ENOSPC;
        return -1;
    }
    // With 10 bytes free and 25 asked for, at most 10 are written, a short write; once the budget
    // is 0, calls get ENOSPC.
    const long written = RealFileSystem::WriteSome(fd, data, std::min(size, *freeBytes_));
    if (written > 0) *freeBytes_ -= static_cast<std::size_t>(written);
    return written;
}

int FaultyFileSystem::SyncFile(int fd) {
    return Strike(FileFault::Flush) ? -1 : RealFileSystem::SyncFile(fd);
}

int FaultyFileSystem::CloseFile(int fd) {
    // The descriptor is closed even when failure is reported, so tests leak none; errno is set
    // afterwards because close may change it.
    if (!Strike(FileFault::Close)) return RealFileSystem::CloseFile(fd);
    ::close(fd);
    errno = EIO;
    return -1;
}

int FaultyFileSystem::RenameFile(const std::string& from, const std::string& to) {
    return Strike(FileFault::Rename) ? -1 : RealFileSystem::RenameFile(from, to);
}

int FaultyFileSystem::LinkFile(const std::string& from, const std::string& to) {
    return Strike(FileFault::Link) ? -1 : RealFileSystem::LinkFile(from, to);
}

int FaultyFileSystem::SyncFolder(const std::string& folder) {
    return Strike(FileFault::SyncFolder) ? -1 : RealFileSystem::SyncFolder(folder);
}

}  // namespace yr
