#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct State {
    std::string dataDir = "data";
    std::string saveDir;
    std::string lastError;
    std::string lastReason;
};

State& state() {
    static State s;
    return s;
}

std::string defaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/vellumar";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/vellumar";
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A temporary file is the target's name, this mark and the writer's process id.
constexpr std::string_view kTempMark = ".tmp";

fs::path savePath(const std::string& name) {
    return fs::path(name).is_absolute() ? fs::path(name) : fs::path(Files::saveDir()) / name;
}

fs::path tempPathFor(const fs::path& target) {
    fs::path temp = target;
    temp += std::string(kTempMark) + std::to_string(getpid());
    return temp;
}

bool fail(const std::string& what, const fs::path& path, const std::string& reason) {
    State& s = state();
    s.lastReason = reason;
    s.lastError = what + " " + path.string() + ": " + reason;
    return false;
}

bool fail(const std::string& what, const fs::path& path, int error) { return fail(what, path, std::strerror(error)); }

// Without this a power cut after a rename can bring the old name back.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the bytes into a new file and syncs it; errno tells why when it fails.
bool writeWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes, int createFlags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | createFlags, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            errno = error;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

// What is at one path. `seen`: something is there by that name, readable or not. A path
// that cannot even be looked at (a folder on the way that may not be searched) is not seen
// but has a reason.
struct Look {
    Files::Reading reading;
    bool seen = false;
};

// The system's reason, and for a link to nothing what it links to: the link is what the
// player finds in the folder, and "no such file" alone would contradict it.
std::string reasonFor(const fs::path& path, int error) {
    std::error_code ec;
    if (error == ENOENT && fs::is_symlink(fs::symlink_status(path, ec)))
        return "it links to " + fs::read_symlink(path, ec).string() + ", which is missing (" + std::strerror(error) + ")";
    return std::strerror(error);
}

// Why a reading holds no bytes, absence included.
std::string reasonOf(const Files::Reading& reading) {
    return reading.absent() ? std::strerror(ENOENT) : reading.reason;
}

// The bytes of an open file; none, with the reason, when it is not a plain file or a read
// fails.
std::optional<std::vector<std::uint8_t>> readOpen(int fd, std::string& reason) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        // A folder, or a pipe or device that could block or never end.
        reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a plain file";
        return std::nullopt;
    }
    // One byte more than the size shows a file that grew while it was read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

Look lookAt(const fs::path& path) {
    Look look;
    look.reading.path = path.string();
    // Not blocking: a pipe by that name must not hold the game up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        look.seen = ::lstat(path.c_str(), &st) == 0;
        const int lookError = errno;
        if (look.seen || (lookError != ENOENT && lookError != ENOTDIR)) look.reading.reason = reasonFor(path, error);
        return look;
    }
    look.seen = true;
    look.reading.bytes = readOpen(fd, look.reading.reason);
    ::close(fd);
    return look;
}

// The places a name is looked for, in order.
std::vector<fs::path> candidatesFor(const std::string& name) {
    if (name.empty()) return {};
    const fs::path p(name);
    if (p.is_absolute()) return {p};
    std::vector<fs::path> places{fs::path(Files::saveDir()) / p, fs::path(Files::dataDir()) / p};
    // Content named from the repository root ("data/icon.bmp") is in the data folder too.
    const std::string prefix = "data/";
    if (name.rfind(prefix, 0) == 0) places.push_back(fs::path(Files::dataDir()) / name.substr(prefix.size()));
    return places;
}

// Writes the bytes under the target's temporary name, making the folder when missing;
// false, with nothing left behind, when that fails.
bool writeBeside(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = tempPathFor(target);
    if (writeWhole(temp, bytes, O_TRUNC)) return true;
    const int error = errno;
    ::unlink(temp.c_str());
    return fail("cannot write", temp, error);
}

// Puts what writeBeside wrote in the target's place.
bool putInPlace(const fs::path& target) {
    const fs::path temp = tempPathFor(target);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot write", target, error);
    }
    syncFolder(target.parent_path());
    return true;
}

// Makes `to` hold what `from` holds now, replacing an older `to`; a later write of `from`
// leaves the copy as it is.
bool keepPrevious(const fs::path& from, const fs::path& to) {
    // A second name for the same bytes costs no room, so it works on a full disk too; the
    // next write of `from` renames a new file over it and leaves these bytes to the copy.
    const fs::path temp = tempPathFor(to);
    ::unlink(temp.c_str());
    if (::link(from.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), to.c_str()) == 0) {
            syncFolder(to.parent_path());
            return true;
        }
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot keep", to, error);
    }
    // A folder without second names (some removable drives) gets a copy of the bytes.
    const Look source = lookAt(from);
    if (!source.reading.bytes) return fail("cannot read", from, reasonOf(source.reading));
    return writeBeside(to, *source.reading.bytes) && putInPlace(to);
}

// The process id of a temporary file's writer, or 0 when the name is not a temporary's.
long writerOf(const std::string& fileName) {
    const std::size_t mark = fileName.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string digits = fileName.substr(mark + kTempMark.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}

bool writerIsGone(long pid) {
    if (pid == getpid()) return true;  // a namesake of an earlier run: this run writes nothing yet
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void Files::setDataDir(std::string dir) { state().dataDir = std::move(dir); }
void Files::setSaveDir(std::string dir) { state().saveDir = std::move(dir); }
const std::string& Files::dataDir() { return state().dataDir; }

const std::string& Files::saveDir() {
    if (state().saveDir.empty()) state().saveDir = defaultSaveDir();
    return state().saveDir;
}

void Files::reset() {
    state().dataDir = "data";
    state().saveDir.clear();
}

std::string Files::resolve(const std::string& name) {
    for (const fs::path& candidate : candidatesFor(name))
        if (isFile(candidate)) return candidate.string();
    return "";
}

Files::Reading Files::read(const std::string& name) {
    const auto places = candidatesFor(name);
    Reading blocked;
    for (const fs::path& place : places) {
        Look look = lookAt(place);
        if (look.seen) return std::move(look.reading);
        // A place that cannot be looked in does not hide the same name further on.
        if (blocked.reason.empty()) blocked = std::move(look.reading);
    }
    if (!blocked.reason.empty()) return blocked;
    Reading none;
    if (!places.empty()) none.path = places.front().string();
    return none;
}

Files::Reading Files::readSaved(const std::string& name) { return lookAt(savePath(name)).reading; }

std::optional<std::vector<std::uint8_t>> Files::readFile(const std::string& name) {
    Reading reading = read(name);
    // An absent file is an ordinary answer; one that is there but cannot be read is a failure.
    if (!reading.bytes && !reading.absent()) fail("cannot read", reading.path, reading.reason);
    return std::move(reading.bytes);
}

std::optional<std::string> Files::readText(const std::string& name) {
    auto bytes = readFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path target = savePath(name);
    return writeBeside(target, bytes) && putInPlace(target);
}

bool Files::writeText(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::replaceText(const std::string& name, const std::string& text, const std::string& previousName,
                        bool& previousKept) {
    previousKept = true;
    const fs::path target = savePath(name);
    if (!writeBeside(target, std::vector<std::uint8_t>(text.begin(), text.end()))) return false;
    // Only now, with the new text safely beside it, does the file become the previous one.
    previousKept = keepPrevious(target, savePath(previousName));
    return putInPlace(target);
}

bool Files::removeFile(const std::string& name) {
    std::error_code ec;
    return fs::remove(savePath(name), ec);
}

std::string Files::keepAside(const std::string& name, const std::string& copyName) {
    constexpr int kMostCopies = 999;
    const fs::path from = savePath(name);
    const Look source = lookAt(from);
    const auto& bytes = source.reading.bytes;
    if (!bytes) {
        fail("cannot read", from, reasonOf(source.reading));
        return "";
    }
    for (int n = 1; n <= kMostCopies; ++n) {
        const fs::path to = savePath(n == 1 ? copyName : copyName + "." + std::to_string(n));
        // A copy of its own (a second name would change with the file when anything writes it
        // in place), made only under a free name.
        if (writeWhole(to, *bytes, O_EXCL)) {
            syncFolder(to.parent_path());
            return to.string();
        }
        const int error = errno;
        if (error != EEXIST) {
            ::unlink(to.c_str());
            fail("cannot keep a copy as", to, error);
            return "";
        }
        // The same damage found again (no save since): the copy made then serves.
        if (lookAt(to).reading.bytes == bytes) return to.string();
    }
    fail("cannot keep a copy as", savePath(copyName), EEXIST);
    return "";
}

int Files::removeStaleTemporaries() {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(saveDir(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const long writer = writerOf(it->path().filename().string());
        if (writer <= 0 || !writerIsGone(writer)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::string Files::lastError() { return state().lastError; }
std::string Files::lastReason() { return state().lastReason; }

}  // namespace platform
