/*
 * Plays a walk's steps one at a time on the game's save code in one folder, and returns the rule a
 * step broke or an empty string. A hook counts the disk steps within the current walk step and
 * lets them through, fails one or stops the game there. start() and save() scan the folder before
 * and after, and the oracle compares the two scans; harm() changes files between them and tells
 * the oracle what it damaged. The shared counter point_ gives out the captains' points of play, so
 * a higher one is always later.
 */
#include "SaveWalker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/SavedData.h"
#include "definitions/character/PlayerDefinition.h"
#include "platform/DiskSteps.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"

namespace fs = std::filesystem;
using base::SavedData;
using platform::DiskSteps;
using platform::FolderLock;

namespace saves {

namespace {

// Thrown where a step stops the program: it passes every handler of the game's own.
struct Killed {};

// A name not in the table becomes EIO, so a step asked to fail never gets 0, which would let it
// through.
int errorNamed(const std::string& name) {
    static const std::map<std::string, int> errors = {
        {"EIO", EIO},       {"ENOSPC", ENOSPC},         {"EBUSY", EBUSY},  {"EACCES", EACCES},
        {"EROFS", EROFS},   {"ENOLCK", ENOLCK},         {"EINVAL", EINVAL}, {"EOPNOTSUPP", EOPNOTSUPP}};
    const auto found = errors.find(name);
    return found == errors.end() ? EIO : found->second;
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before a
// caller renames it.
void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// lstat does not follow links, so a link is not a plain file, whatever it points to.
bool plainFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Looks at the owner's bit in the mode and does not try to open the file.
bool readableFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IRUSR);
}

// Whatever is there by that name goes: a file, a link, a folder.
void clear(const fs::path& path) {
    // With the error code given, a name that is not there is no failure and nothing is thrown.
    std::error_code ec;
    fs::remove_all(path, ec);
}

}  // namespace

SaveWalker::SaveWalker(std::string folder, CopyStarter& copies)
    : folder_(std::move(folder)), copies_(copies), oracle_(folder_) {
    platform::Files::setSaveDir(folder_);
    DiskSteps::setFault([this](DiskSteps::Step step, std::string_view what) {
        // A lock is not a step a kill or a failure counts: the walks kept count without them.
        if (step == DiskSteps::Step::Lock) return lockError_;
        if (std::getenv("VELLUMAR_WALK_TRACE")) std::fprintf(stderr, "step %d (%s): %.*s\n", stepsSeen_ + 1, DiskSteps::name(step), int(what.size()), what.data());
        ++stepsSeen_;
        // The count starts at one, so 0 in stopAt_ or failAt_ matches no step. With stopAt_ at 3,
        // two steps go through and the third throws.
        if (stepsSeen_ == stopAt_) throw Killed{};
        if (stepsSeen_ == failAt_) return failWith_;
        // A full disk refuses writes alone; the other steps still succeed.
        return full_ && step == DiskSteps::Step::Write ? ENOSPC : 0;
    });
}

SaveWalker::~SaveWalker() {
    // The hook holds this walker's address, so it must go before the walker does.
    DiskSteps::setFault(nullptr);
    SavedData::reset();
}

std::string SaveWalker::play(const WalkStep& step) {
    std::string broken = playStep(step);
    // The contents are added only to a broken rule, since a scan reads every file again.
    if (!broken.empty()) broken += "the folder holds " + oracle_.described(oracle_.scan());
    return broken;
}

std::string SaveWalker::playStep(const WalkStep& step) {
    if (std::getenv("VELLUMAR_WALK_TRACE")) std::fprintf(stderr, "== %s\n", textOf({step}).c_str());
    // A kill or failure is meant for one step, so its count starts afresh here. full_ and
    // lockError_ stay until "room" or "lockable" ends them.
    stopAt_ = failAt_ = failWith_ = stepsSeen_ = 0;
    const std::string& verb = step.verb;
    if (verb == "full" || verb == "room") {
        full_ = verb == "full";
        return "";
    }
    if (verb == "nolock" || verb == "lockable") {
        lockError_ = verb == "nolock" ? errorNamed(step.arg(0)) : 0;
        return "";
    }
    // Another program may do these while the game runs, as well as between runs.
    if (verb == "touch" || verb == "rewrite" || (!step.args.empty() && step.arg(0) == FolderLock::FILE_NAME)) {
        harm(step);
        return "";
    }
    if (verb == "start" || verb == "start-kill" || verb == "start-fail") {
        // Cutting a walk down can leave a start with the game already running; such a step does
        // nothing, so every shortened walk can still be played.
        if (running()) return "";
        if (verb == "start-kill") stopAt_ = step.number(0);
        if (verb == "start-fail") failAt_ = step.number(0), failWith_ = errorNamed(step.arg(1));
        return start();
    }
    return running() ? gameStep(step) : playerStep(step);
}

std::string SaveWalker::gameStep(const WalkStep& step) {
    const std::string& verb = step.verb;
    if (verb == "quit") {
        killed();  // the game saves nothing on its way out
        return "";
    }
    if (verb == "play") {
        // All captains share the counter: with point_ at 4, playing one puts him at 5 and playing
        // another then puts that one at 6.
        for (const auto& profile : data_->profiles)
            if (profile->name == step.arg(0)) profile->money = ++point_;
        return "";
    }
    if (verb == "delete") {
        std::erase_if(data_->profiles, [&](const auto& profile) { return profile->name == step.arg(0); });
        // Told at once, though the disk holds him until a save: from here on his absence breaks no
        // rule.
        oracle_.deleted(step.arg(0));
        return "";
    }
    if (verb == "second") {
        const auto before = oracle_.scan();
        // The copy is handed the full disk and the lock error, so that it meets the same
        // conditions as this game.
        copies_.run(folder_, step.arg(0), ++point_, full_, lockError_);
        return oracle_.lostByTheGame(before, oracle_.scan());
    }
    if (verb == "new") addCaptain(*data_, step.arg(0));
    if (verb == "save-kill") stopAt_ = step.number(0);
    if (verb == "save-fail") failAt_ = step.number(0), failWith_ = errorNamed(step.arg(1));
    // A new captain is saved in the same step; verbs that only fit a stopped game, such as
    // "remove", fall through and do nothing.
    return verb == "new" || verb.starts_with("save") ? save() : "";
}

std::string SaveWalker::playerStep(const WalkStep& step) {
    if (step.verb == "new" || step.verb == "play" || step.verb == "delete" || step.verb.starts_with("save") ||
        step.verb == "second" || step.verb == "quit")
        return "";
    harm(step);
    return "";
}

std::string SaveWalker::start() {
    const auto before = oracle_.scan();
    try {
        // As the program starts: what killed writers left goes, then the menu reads the saves.
        SavedData::removeKilledWrites();
        SavedData::reset();
        SavedData::available = true;
        data_ = SavedData::getSingleton();
    } catch (const Killed&) {
        // The kill can come while leftovers are removed or while the saves are read; either way no
        // game is left running.
        killed();
    }
    const auto after = oracle_.scan();
    std::string broken = oracle_.lostByTheGame(before, after);
    // A start that was killed has shown no menu, so it answers only for captains and files lost.
    if (running()) broken += oracle_.notPlayedNorListed(after, inGame(), listed());
    return broken;
}

std::string SaveWalker::save() {
    const auto before = oracle_.scan();
    bool told = false;
    try {
        told = data_->save();
    } catch (const Killed&) {
        killed();
    }
    const auto after = oracle_.scan();
    std::string broken = oracle_.lostByTheGame(before, after);
    // A killed save told the player nothing, so neither the rule for done nor the one for failed
    // applies.
    if (!running()) return broken;
    return broken + (told ? oracle_.notWritten(after, inGame()) : oracle_.generationChanged(before, after));
}

void SaveWalker::harm(const WalkStep& step) {
    const fs::path path = fs::path(folder_) / step.arg(0);
    const std::string& verb = step.verb;
    if (verb == "remove") {
        clear(path);
    } else if (verb == "folder" || verb == "dangle") {
        // The name must be free first, as neither a folder nor a link can be made over an existing
        // file.
        clear(path);
        if (verb == "folder") fs::create_directory(path);
        else fs::create_symlink(path.string() + ".gone", path);
    } else if (verb == "lock" || verb == "unlock") {
        if (plainFile(path)) ::chmod(path.c_str(), verb == "lock" ? 0 : 0644);
    } else if (verb == "touch") {
        struct stat st {};
        if (!plainFile(path) || ::lstat(path.c_str(), &st) != 0) return;
        // Only the time of change moves, one second later; the bytes and the access time stay.
        const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
        ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    } else if (verb == "rewrite") {
        rewrite(path, step.arg(1));
    } else if (verb == "replace") {
        // The player puts the other generation in its place, as a new file.
        const std::string other = step.arg(0) == SavedData::FILE_NAME ? SavedData::PREVIOUS_FILE_NAME : SavedData::FILE_NAME;
        const fs::path from = fs::path(folder_) / other;
        if (!readableFile(from)) return;
        const fs::path temp = path.string() + ".player";
        writeAll(temp, SaveOracle::bytesOf(from.string()));
        // A rename replaces a file but not a folder, so anything that is not a plain file is
        // cleared first.
        if (!plainFile(path)) clear(path);
        fs::rename(temp, path);
    } else if (readableFile(path)) {
        std::string bytes = SaveOracle::bytesOf(path.string());
        const std::string before = bytes;
        const auto n = static_cast<std::size_t>(step.number(1));
        // Leaves between one byte and all but one: for 10 bytes and n = 25, 1 + 25 % 9 keeps 8.
        if (verb == "truncate" && bytes.size() > 1) bytes.resize(1 + n % (bytes.size() - 1));
        if (verb == "corrupt" && !bytes.empty()) bytes[n % bytes.size()] ^= 0x5A;
        // Adds 1 to 64 zero bytes: n = 130 adds 3.
        if (verb == "append") bytes.append(1 + n % 64, '\0');
        // The oracle must learn what the old bytes held before the next scan, or it would take the
        // damaged file for one without captains.
        oracle_.damaged(before, bytes);
        writeAll(path, bytes);
    }
}

// What another program would write to pass for the file the game last wrote: a save with
// one captain more, written over the same file, of the same size, its time put back.
void SaveWalker::rewrite(const fs::path& path, const std::string& captain) {
    struct stat st {};
    if (!readableFile(path) || ::lstat(path.c_str(), &st) != 0) return;
    const std::string before = SaveOracle::bytesOf(path.string());
    if (!oracle_.isSave(before)) return;
    // A copy, so that adding the new captain leaves the oracle's record of the old bytes alone.
    Captains captains = oracle_.captainsIn(before);
    captains[captain] = ++point_;
    std::string text = "json/{\"profiles\":[";
    for (const auto& [name, point] : captains)
        text += (text.ends_with("[") ? "" : ",") + std::string("{\"name\":\"") + name + "\",\"money\":" +
                std::to_string(point) + ",\"proto\":\"definitions.character.PlayerDefinition\"}";
    text += "],\"proto\":\"init.SavedData\"}";
    // No room for him in that size: nothing is written.
    if (text.size() > before.size()) return;
    // Spaces before the last brace mean nothing in JSON and bring the text to the old size: 90
    // bytes for a file of 100 get ten.
    text.insert(text.size() - 1, before.size() - text.size(), ' ');
    // Opened without truncating, so the file stays the same one and never shrinks on the way.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    const bool whole = ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // These times were read before the write, which itself moves the time of change.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    if (!whole) std::fprintf(stderr, "the rewrite of %s was cut short\n", path.c_str());
}

void SaveWalker::killed() {
    // Whatever was not saved is dropped with the game, so the next start has only the disk to go
    // by.
    data_ = nullptr;
    SavedData::reset();
}

void SaveWalker::addCaptain(SavedData& data, const std::string& name) {
    auto profile = definitions::character::PlayerDefinition::create();
    profile->name = name;
    profile->money = ++point_;
    data.profiles.push_back(profile);
}

Captains SaveWalker::inGame() const {
    Captains captains;
    // Needs a running game, as data_ is not checked; callers ask running() first.
    for (const auto& profile : data_->profiles) captains[profile->name] = profile->money;
    return captains;
}

std::vector<std::string> SaveWalker::listed() const {
    std::vector<std::string> names;
    // Cut to the bare name, by which the oracle looks files up in its scan.
    for (const auto& file : data_->unplayable) names.push_back(fs::path(file.path).filename().string());
    return names;
}

std::vector<std::string> SaveWalker::captains() const {
    std::vector<std::string> names;
    // Between runs there is no game, and the list is empty.
    if (data_)
        for (const auto& profile : data_->profiles) names.push_back(profile->name);
    return names;
}

std::vector<std::string> SaveWalker::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        // Folders and links stay in the list, unlike in the oracle's scan, so steps can be aimed
        // at them too.
        if (name.find(".tmp") == std::string::npos && !name.ends_with(".lock")) names.push_back(name);
    }
    // A folder is read in no fixed order; sorting lets the same seed pick the same file again.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace saves
