#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/StaticReset.h"
#include "platform/DiskSteps.h"
#include "platform/Files.h"

namespace platform {

namespace {

// What this program holds while it holds the lock: the open folder and lock file, each -1
// when not locked, and the folder's path when they were taken.
struct Hold {
    int folder = -1;
    int file = -1;
    std::string path;
};

Hold& hold() {
    static Hold h;
    return h;
}

std::string lockPathIn(const std::string& folder) {
    return (std::filesystem::path(folder) / FolderLock::FILE_NAME).string();
}

// The lock file, made when missing; one the player may not write is opened for reading,
// which the lock needs no more than. A link by that name is not followed: it could make a
// file wherever it points. -1, with `error`, when it cannot be opened.
int openLockFile(const std::string& path, int& error) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    error = fd < 0 ? errno : 0;
    return fd;
}

// The process id the holder wrote into the file, 0 when it wrote none that reads.
long holderIn(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

long holderAt(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    const long holder = holderIn(fd);
    ::close(fd);
    return holder;
}

// Whether the open file or folder is still the one the path names.
bool stillNamed(int fd, const std::string& path) {
    struct stat open {}, named {};
    return fd >= 0 && ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Whether what this program locked still guards the folder: a lock file removed while the
// game runs, or a folder moved, would let a second copy lock what now stands there.
bool stillGuards(const Hold& h, const std::string& folder) {
    if (h.path != folder) return false;
    return stillNamed(h.folder, folder) || stillNamed(h.file, lockPathIn(folder));
}

// Writes this program's id, for a second copy to name. A file that cannot be written keeps
// no id: the lock holds all the same.
void sign(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

FolderLock::Outcome outcome(FolderLock::State state, std::string reason = "", long holder = 0) {
    return {state, holder, std::move(reason)};
}

// Why nothing could be locked: the system's reasons, for the player.
std::string unlockedReason(bool fileOpened, int fileError, int folderError) {
    const std::string name = FolderLock::FILE_NAME;
    if (fileOpened) return "the file system cannot lock " + name + " (" + std::strerror(fileError) + ")";
    // A link is refused, not followed: the system's reason for that names loops.
    const std::string why = fileError == ELOOP ? "it is a link, which the game does not follow" : std::strerror(fileError);
    return name + " cannot be opened (" + why + ") and the folder cannot be locked (" + std::strerror(folderError) + ")";
}

// The folder, made when missing, opened; -1 with `error` when it cannot be. The error is the
// first one met: a folder that could not be made says why, not that it is missing.
int openFolder(const std::string& folder, int& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error = fd >= 0 ? 0 : made ? made.value() : errno;
    return fd;
}

}  // namespace

CORE_RESET(FolderLock::release);

FolderLock::Outcome FolderLock::take() {
    const std::string folder = Files::saveDir();
    if (held() && stillGuards(hold(), folder)) return outcome(State::Held);
    // Whatever was held no longer guards the folder: its lock is taken anew.
    release();
    if (folder.empty()) return outcome(State::Failed, "there is no save folder");
    int folderError = 0;
    int dir = openFolder(folder, folderError);
    if (dir < 0) return outcome(State::Failed, std::strerror(folderError));
    const std::string path = lockPathIn(folder);
    if (DiskSteps::lock(dir, folder.c_str()) != 0) {
        folderError = errno;
        closeIfOpen(dir);
        if (folderError == EWOULDBLOCK) return outcome(State::Taken, "", holderAt(path));
    }
    int fileError = 0;
    int file = openLockFile(path, fileError);
    const bool fileOpened = file >= 0;
    if (fileOpened && DiskSteps::lock(file, path.c_str()) != 0) {
        fileError = errno;
        // An earlier build of the game locks only the file.
        const long holder = fileError == EWOULDBLOCK ? holderIn(file) : 0;
        closeIfOpen(file);
        if (fileError == EWOULDBLOCK) {
            closeIfOpen(dir);
            return outcome(State::Taken, "", holder);
        }
    }
    if (dir < 0 && file < 0) return outcome(State::Unlocked, unlockedReason(fileOpened, fileError, folderError));
    if (file >= 0) sign(file);
    hold() = {dir, file, folder};
    return outcome(State::Held);
}

bool FolderLock::held() { return hold().folder >= 0 || hold().file >= 0; }

void FolderLock::release() {
    // Closed, never unlocked: after a fork() the parent holds the lock through the same open
    // file, and an unlock would let its lock go too.
    Hold& h = hold();
    closeIfOpen(h.folder);
    closeIfOpen(h.file);
    h.path.clear();
}

}  // namespace platform
