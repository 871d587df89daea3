#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/StaticReset.h"
#include "platform/Files.h"

namespace platform {

namespace {

// The open lock file while this program holds the lock; -1 while it does not.
int& heldFile() {
    static int fd = -1;
    return fd;
}

std::string lockPath() { return (std::filesystem::path(Files::saveDir()) / FolderLock::FILE_NAME).string(); }

// The lock file by its path, made when missing; one the player may not write is opened for
// reading, which the lock needs no more than.
int openLockFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// The process id the holder wrote into the file, 0 when it wrote none that reads.
long holderIn(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

// Whether the open file is still the one the path names: a program that removed the lock
// file between our opening and locking it would leave us holding the lock of a file no
// other copy can find.
bool stillNamed(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Writes this program's id, for a second copy to name. A file that cannot be written keeps
// no id: the lock holds all the same.
void sign(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

FolderLock::Outcome failed(int error) {
    FolderLock::Outcome outcome;
    outcome.reason = std::strerror(error);
    return outcome;
}

}  // namespace

CORE_RESET(FolderLock::release);

FolderLock::Outcome FolderLock::take() {
    if (held()) return {State::Held, 0, ""};
    const std::string path = lockPath();
    // A few tries: each finds the file again when another program removed it meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = openLockFile(path);
        if (fd < 0) return failed(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const long holder = error == EWOULDBLOCK ? holderIn(fd) : 0;
            ::close(fd);
            if (error == EWOULDBLOCK) return {State::Taken, holder, ""};
            return failed(error);
        }
        if (!stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        sign(fd);
        heldFile() = fd;
        return {State::Held, 0, ""};
    }
    return failed(EAGAIN);
}

bool FolderLock::held() { return heldFile() >= 0; }

void FolderLock::release() {
    // Closed, never unlocked: after a fork() the parent holds the lock through the same open
    // file, and an unlock would let its lock go too.
    if (heldFile() >= 0) ::close(heldFile());
    heldFile() = -1;
}

}  // namespace platform
