#include "platform/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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

bool fail(const std::string& what, const fs::path& path, int error) {
    State& s = state();
    s.lastReason = std::strerror(error);
    s.lastError = what + " " + path.string() + ": " + s.lastReason;
    return false;
}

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

std::optional<std::vector<std::uint8_t>> readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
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
    if (name.empty()) return "";
    fs::path p(name);
    if (p.is_absolute()) return isFile(p) ? name : "";
    for (const fs::path& candidate : {fs::path(saveDir()) / p, fs::path(dataDir()) / p}) {
        if (isFile(candidate)) return candidate.string();
    }
    // Content named from the repository root ("data/icon.bmp") is in the data folder too.
    const std::string prefix = "data/";
    if (name.rfind(prefix, 0) == 0) {
        fs::path inData = fs::path(dataDir()) / name.substr(prefix.size());
        if (isFile(inData)) return inData.string();
    }
    return "";
}

std::optional<std::vector<std::uint8_t>> Files::readFile(const std::string& name) {
    std::string path = resolve(name);
    if (path.empty()) return std::nullopt;
    return readWhole(path);
}

std::optional<std::string> Files::readText(const std::string& name) {
    auto bytes = readFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path target = savePath(name);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = tempPathFor(target);
    if (!writeWhole(temp, bytes, O_TRUNC)) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot write", temp, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail("cannot write", target, error);
    }
    syncFolder(target.parent_path());
    return true;
}

bool Files::writeText(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::removeFile(const std::string& name) {
    std::error_code ec;
    return fs::remove(savePath(name), ec);
}

bool Files::keepPrevious(const std::string& name, const std::string& copyName) {
    const fs::path from = savePath(name);
    const fs::path to = savePath(copyName);
    // A second name for the same bytes costs no room, so it works on a full disk too; the
    // next write of `name` renames a new file over it and leaves these bytes to the copy.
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
    const auto bytes = readWhole(from);
    if (!bytes) return fail("cannot read", from, errno ? errno : EIO);
    return writeFile(to.string(), *bytes);
}

std::string Files::keepAside(const std::string& name, const std::string& copyName) {
    constexpr int kMostCopies = 999;
    const fs::path from = savePath(name);
    const auto bytes = readWhole(from);
    if (!bytes) {
        fail("cannot read", from, errno ? errno : EIO);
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
        if (readWhole(to) == bytes) return to.string();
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
