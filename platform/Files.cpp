#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct State {
    std::string dataDir = "data";
    std::string saveDir;
    std::string lastError;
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& name) {
    auto bytes = readFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    State& s = state();
    fs::path target = fs::path(name).is_absolute() ? fs::path(name) : fs::path(saveDir()) / name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    temp += ".tmp" + std::to_string(getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        s.lastError = "cannot write " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return true;
    s.lastError = "cannot write " + target.string() + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
}

bool Files::writeText(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::removeFile(const std::string& name) {
    fs::path target = fs::path(name).is_absolute() ? fs::path(name) : fs::path(saveDir()) / name;
    std::error_code ec;
    return fs::remove(target, ec);
}

std::string Files::lastError() { return state().lastError; }

}  // namespace platform
