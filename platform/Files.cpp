#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DiskSteps.h"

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

bool absolute(const char* dir) { return dir && dir[0] == '/'; }

// The user's home folder from the password database, "" when it names none.
std::string homeOfUser() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return "";
    return absolute(found->pw_dir) ? found->pw_dir : "";
}

// Never relative: a folder relative to where the game starts would hold captains that a start
// from another folder neither plays nor lists. "" when the user has no home folder at all.
std::string defaultSaveDir() {
    // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (absolute(xdg)) return std::string(xdg) + "/vellumar";
    const char* home = std::getenv("HOME");
    const std::string folder = absolute(home) ? std::string(home) : homeOfUser();
    return folder.empty() ? "" : folder + "/.local/share/vellumar";
}

constexpr const char* kNoFolder =
    "there is no folder to save in (HOME is not set and the user has no home folder): start the game with --save-dir";

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A temporary file is the target's name, this mark and the writer's process id.
constexpr std::string_view kTempMark = ".tmp";

// Where a name lives in the save folder; an empty path when there is no save folder, which
// no step can open, write or remove.
fs::path savePath(const std::string& name) {
    if (fs::path(name).is_absolute()) return name;
    const std::string& folder = Files::saveDir();
    return folder.empty() ? fs::path() : fs::path(folder) / name;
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

// An open file that is closed however the function holding it ends: a step stopped by a
// test's kill leaves no descriptor behind, as the end of a process would not.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            const int error = errno;
            ::close(fd_);
            errno = error;
        }
    }
    bool ok() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes it now; false, with errno set, when the close reports a failed write.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Without this a power cut after a rename can bring the old name back.
void syncFolder(const fs::path& folder) {
    const char* path = folder.empty() ? "." : folder.c_str();
    const Descriptor fd(::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.ok()) DiskSteps::sync(fd.get(), path);
}

// Writes the bytes into a new file and syncs it; errno tells why when it fails.
bool writeWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes, int createFlags) {
    Descriptor fd(DiskSteps::create(path.c_str(), O_WRONLY | createFlags, 0644));
    if (!fd.ok()) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = DiskSteps::write(fd.get(), bytes.data() + done, bytes.size() - done, path.c_str());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (DiskSteps::sync(fd.get(), path.c_str()) != 0) return false;
    return fd.close();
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

Files::Stamp stampFrom(const struct stat& st) {
    Files::Stamp stamp;
    stamp.present = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

std::string tooLargeReason(std::size_t limit) {
    return "it holds more than " + std::to_string(limit) + " bytes";
}

// The bytes of an open file, at most `limit` of them; none, with the reason, when it is not a
// plain file, a read fails or it holds more.
std::optional<std::vector<std::uint8_t>> readOpen(int fd, std::size_t limit, Files::Reading& reading) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reading.reason = std::strerror(errno);
        return std::nullopt;
    }
    reading.stamp = stampFrom(st);
    if (!S_ISREG(st.st_mode)) {
        // A folder, or a pipe or device that could block or never end.
        reading.reason = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a plain file";
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > limit) {
        reading.tooLarge = true;
        reading.reason = tooLargeReason(limit);
        return std::nullopt;
    }
    // One byte more than the size shows a file that grew while it was read.
    std::vector<std::uint8_t> bytes(size + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > limit) {
                reading.tooLarge = true;
                reading.reason = tooLargeReason(limit);
                return std::nullopt;
            }
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reading.reason = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

Look lookAt(const fs::path& path, std::size_t limit = SIZE_MAX) {
    Look look;
    look.reading.path = path.string();
    // Not blocking: a pipe by that name must not hold the game up.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) {
        const int error = errno;
        struct stat st {};
        look.seen = ::lstat(path.c_str(), &st) == 0;
        const int lookError = errno;
        if (look.seen || (lookError != ENOENT && lookError != ENOTDIR)) look.reading.reason = reasonFor(path, error);
        return look;
    }
    look.seen = true;
    look.reading.bytes = readOpen(fd.get(), limit, look.reading);
    return look;
}

// The places a name is looked for, in order.
std::vector<fs::path> candidatesFor(const std::string& name) {
    if (name.empty()) return {};
    const fs::path p(name);
    if (p.is_absolute()) return {p};
    std::vector<fs::path> places;
    if (!Files::saveDir().empty()) places.push_back(fs::path(Files::saveDir()) / p);
    places.push_back(fs::path(Files::dataDir()) / p);
    // Content named from the repository root ("data/icon.bmp") is in the data folder too.
    const std::string prefix = "data/";
    if (name.rfind(prefix, 0) == 0) places.push_back(fs::path(Files::dataDir()) / name.substr(prefix.size()));
    return places;
}

// Writes the bytes under the target's temporary name, making the folder when missing;
// false, with nothing left behind, when that fails.
bool writeBeside(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    if (target.empty()) {
        state().lastReason = state().lastError = kNoFolder;
        return false;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = tempPathFor(target);
    if (writeWhole(temp, bytes, O_TRUNC)) return true;
    const int error = errno;
    DiskSteps::remove(temp.c_str());
    return fail("cannot write", temp, error);
}

// Puts what writeBeside wrote in the target's place.
bool putInPlace(const fs::path& target) {
    const fs::path temp = tempPathFor(target);
    if (DiskSteps::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        DiskSteps::remove(temp.c_str());
        return fail("cannot write", target, error);
    }
    syncFolder(target.parent_path());
    return true;
}

// Gives what `from` holds now a second, temporary name beside `to`: a later write of `from`
// leaves it as it is. False, with nothing left behind, when that fails.
bool secondName(const fs::path& from, const fs::path& to) {
    // A second name for the same bytes costs no room, so it works on a full disk too; the
    // next write of `from` renames a new file over it and leaves these bytes to the copy.
    const fs::path temp = tempPathFor(to);
    DiskSteps::remove(temp.c_str());
    if (DiskSteps::link(from.c_str(), temp.c_str()) == 0) return true;
    // A folder without second names (some removable drives) gets a copy of the bytes.
    const Look source = lookAt(from);
    if (!source.reading.bytes) return fail("cannot read", from, reasonOf(source.reading));
    return writeBeside(to, *source.reading.bytes);
}

// The process id of the writer of a temporary file made for one of the targets, or 0 when
// the name is not such a file's.
long writerOf(const std::string& fileName, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        const std::string prefix = target + std::string(kTempMark);
        if (!fileName.starts_with(prefix)) continue;
        const std::string digits = fileName.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
        return std::stol(digits);
    }
    return 0;
}

bool writerIsGone(long pid) {
    if (pid == getpid()) return true;  // a namesake of an earlier run: this run writes nothing yet
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void Files::setDataDir(std::string dir) { state().dataDir = std::move(dir); }
void Files::setSaveDir(std::string dir) {
    // Made absolute where the game starts: a relative folder would change with the working
    // folder of whatever the game runs.
    if (!dir.empty() && !fs::path(dir).is_absolute()) {
        std::error_code ec;
        const fs::path made = fs::absolute(dir, ec);
        if (!ec) dir = made.lexically_normal().string();
    }
    state().saveDir = std::move(dir);
}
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

Files::Reading Files::readSaved(const std::string& name, std::size_t limit) {
    return lookAt(savePath(name), limit).reading;
}

Files::Stamp Files::stampOf(const std::string& name) {
    const fs::path path = savePath(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0) return stampFrom(st);
    Stamp stamp;
    // Something that cannot even be looked at stands there all the same, changed or not.
    stamp.present = errno != ENOENT && errno != ENOTDIR;
    return stamp;
}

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
    const fs::path target = savePath(name), previous = savePath(previousName);
    if (!writeBeside(target, std::vector<std::uint8_t>(text.begin(), text.end()))) return false;
    // The file takes its second name before the new text takes its place, and that name
    // becomes the previous generation only after: wherever this stops or fails, the file and
    // the previous generation are one or the other, never lost.
    previousKept = secondName(target, previous);
    const std::string whyNotKept = previousKept ? "" : lastError();
    if (!putInPlace(target)) {
        if (previousKept) DiskSteps::remove(tempPathFor(previous).c_str());
        return false;
    }
    if (previousKept) previousKept = putInPlace(previous);
    else state().lastError = whyNotKept;
    return true;
}

bool Files::removeFile(const std::string& name) { return DiskSteps::remove(savePath(name).c_str()) == 0; }

Files::Kept Files::keepAside(const std::string& name, const std::string& copyName, std::size_t copyLimit) {
    constexpr int kMostCopies = 999;
    const fs::path from = savePath(name);
    const auto copyPath = [&](int n) { return savePath(n == 1 ? copyName : copyName + "." + std::to_string(n)); };
    int n = 1;
    // Moved under a free name, so that no later save can write over it.
    for (; n <= kMostCopies; ++n) {
        const fs::path to = copyPath(n);
        if (DiskSteps::renameNoReplace(from.c_str(), to.c_str()) == 0) {
            syncFolder(to.parent_path());
            return {to.string(), true};
        }
        if (errno != EEXIST) break;
    }
    const int moveError = errno;
    const Look source = lookAt(from, copyLimit);
    const auto& bytes = source.reading.bytes;
    if (!bytes) {
        fail("cannot keep", from, source.reading.tooLarge ? std::strerror(moveError) : reasonOf(source.reading));
        return {};
    }
    // One that cannot be moved gets a copy of its own (a second name would change with the
    // file when anything writes it in place), made only under a free name.
    for (n = 1; n <= kMostCopies; ++n) {
        const fs::path to = copyPath(n);
        if (writeWhole(to, *bytes, O_EXCL)) {
            syncFolder(to.parent_path());
            return {to.string(), false};
        }
        const int error = errno;
        if (error != EEXIST) {
            DiskSteps::remove(to.c_str());
            fail("cannot keep a copy as", to, error);
            return {};
        }
        // The same damage found again (no save since): the copy made then serves.
        if (lookAt(to).reading.bytes == bytes) return {to.string(), false};
    }
    fail("cannot keep a copy as", savePath(copyName), EEXIST);
    return {};
}

int Files::removeStaleTemporaries(const std::vector<std::string>& targets) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(saveDir(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const long writer = writerOf(it->path().filename().string(), targets);
        if (writer <= 0 || !writerIsGone(writer)) continue;
        if (DiskSteps::remove(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string Files::lastError() { return state().lastError; }
std::string Files::lastReason() { return state().lastReason; }

}  // namespace platform
