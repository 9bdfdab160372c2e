/*
 * Takes and releases the exclusive lock on a data folder. `TryAcquire` opens the folder, puts a
 * non-blocking `flock` on it and hands the descriptor to the returned object, whose destructor
 * lets go. The pid file only serves the message: a leftover one from an ended process locks
 * nothing.
 */
#include "platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace yr {

namespace {

// The pid the holder wrote into the lock file, for the message; "" when unreadable.
std::string HolderOf(const std::filesystem::path& file) {
    // `O_NOFOLLOW` refuses a symbolic link, and `O_NONBLOCK` keeps a named pipe at that path from
    // hanging the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return "";
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    if (n <= 0) return "";
    std::string pid(text, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Anything but digits counts as unreadable: "4711\n" gives "4711", "47x" gives "".
    return !pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos ? pid : "";
}

// Names this process in the lock file, for the message of the next one; a folder where it
// cannot be written is locked all the same.
void NameHolder(const std::filesystem::path& file, bool create) {
    const int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0);
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) return;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter pid would leave old digits behind: "99\n" over "12345\n" would
    // read "99\n45\n".
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    ::close(fd);
}

}  // namespace

DataDirLock::Outcome DataDirLock::TryAcquire(const std::filesystem::path& dataDir,
                                             std::unique_ptr<DataDirLock>& lock,
                                             std::string& message, bool create) {
    // Lets go of a lock the caller already holds here; a second `flock` through another descriptor
    // would be refused even within one process.
    lock.reset();
    const std::filesystem::path file = dataDir / kFileName;
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
    }
    // `O_CLOEXEC` matters here: a program started by this one would otherwise inherit the
    // descriptor and keep the folder locked.
    const int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        message = "cannot open the data folder " + dataDir.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before `close`, which may change `errno`.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            const std::string holder = HolderOf(file);
            message = "another Yarrowen is using the data folder " + dataDir.string() +
                      " (it holds the folder's lock" +
                      (holder.empty() ? "" : ", process " + holder + " in " + file.string()) + ")";
            return Outcome::HeldElsewhere;
        }
        message = "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(error);
        return Outcome::Unavailable;
    }
    // Only after the lock is won, so a refused process does not overwrite the holder's pid.
    NameHolder(file, create);
    lock.reset(new DataDirLock(dataDir, fd));
    message.clear();
    return Outcome::Acquired;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace yr
