#include "SaveOracle.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/SaveFolder.h"
#include "base/SaveFolderVerdicts.h"
#include "base/SavedData.h"
#include "definitions/character/PlayerDefinition.h"

namespace fs = std::filesystem;

namespace saves {

namespace {

// The game's own temporary files ("save.dat.tmp1234"), its lock and its list of what the
// kept files are are not saves.
bool notASave(const std::string& name) {
    static const std::regex temporary(R"(.*\.tmp[0-9]+$)");
    return name.ends_with(".lock") || name == base::SaveFolderVerdicts::FILE_NAME || std::regex_match(name, temporary);
}

// The generations the game plays and writes over.
const char* const kGenerations[] = {base::SavedData::FILE_NAME, base::SavedData::PREVIOUS_FILE_NAME};

const SaveOracle::File* named(const std::vector<SaveOracle::File>& files, const std::string& name) {
    const auto found = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.name == name; });
    return found == files.end() ? nullptr : &*found;
}

std::string listed(const Captains& captains) {
    std::string text;
    for (const auto& [name, point] : captains) text += " " + name + "@" + std::to_string(point);
    return text.empty() ? " (none)" : text;
}

}  // namespace

std::string SaveOracle::described(const std::vector<File>& files) {
    std::string text;
    for (const File& file : files) {
        text += (text.empty() ? "" : "; ") + file.name;
        if (!file.readable) text += " (mode 000)";
        if (damagedBytes_.contains(file.bytes)) text += " (damaged)";
        else if (!contentOf(file.bytes).save) text += " (not a save)";
        text += ":" + listed(captainsIn(file.bytes));
    }
    return text.empty() ? "nothing" : text;
}

SaveOracle::SaveOracle(std::string folder) : folder_(std::move(folder)) {}

std::string SaveOracle::bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<SaveOracle::File> SaveOracle::scan() const {
    std::vector<File> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        struct stat st {};
        if (notASave(name) || ::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        File file{name, "", (st.st_mode & S_IRUSR) != 0};
        // Its owner may give himself the right to read it back; the mode is put back as it was.
        if (!file.readable) ::chmod(entry.path().c_str(), st.st_mode | S_IRUSR);
        file.bytes = bytesOf(entry.path().string());
        if (!file.readable) ::chmod(entry.path().c_str(), st.st_mode);
        files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

void SaveOracle::damaged(const std::string& before, const std::string& after) {
    // Bytes the game still reads as a save are not damaged, whatever was done to them: the same
    // byte flipped twice gives the save back whole, and the game may save over it.
    if (before == after) return;
    const Content& now = contentOf(after);
    if (now.save) {
        // Read whole, a captain whose name the damage changed is to the game a captain gone and a
        // new one come, as if the player had deleted him; read with captains left out, the
        // game knows some are missing.
        if (now.whole)
            for (const auto& [name, point] : captainsIn(before))
                if (!now.captains.contains(name)) deleted_.insert(name);
        return;
    }
    known_[after] = Content{captainsIn(before), false};
    damagedBytes_.insert(after);
}

const SaveOracle::Content& SaveOracle::contentOf(const std::string& bytes) {
    if (const auto found = known_.find(bytes); found != known_.end()) return found->second;
    Content content;
    // Read as the game reads a save at start: bytes it refuses hold no captain it could play.
    std::string why;
    if (const auto data = base::SaveFolder::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), why)) {
        content.save = true;
        content.whole = why.empty();
        for (const auto& profile : data->profiles)
            if (profile) content.captains[profile->name] = profile->money;
    }
    return known_[bytes] = std::move(content);
}

const Captains& SaveOracle::captainsIn(const std::string& bytes) { return contentOf(bytes).captains; }

Captains SaveOracle::held(const std::vector<File>& files) {
    Captains all;
    for (const File& file : files)
        for (const auto& [name, point] : captainsIn(file.bytes))
            if (!all.contains(name) || all[name] < point) all[name] = point;
    return all;
}

bool SaveOracle::unreadable(const File& file) {
    return !file.readable || (damagedBytes_.contains(file.bytes) && !captainsIn(file.bytes).empty());
}

std::string SaveOracle::lostByTheGame(const std::vector<File>& before, const std::vector<File>& after) {
    std::string lost;
    const Captains now = held(after);
    for (const auto& [name, point] : held(before)) {
        if (deleted_.contains(name)) continue;
        const auto found = now.find(name);
        if (found == now.end() || found->second < point)
            lost += "captain " + name + "@" + std::to_string(point) + " was on the disk and is gone; ";
    }
    for (const File& file : before) {
        if (!unreadable(file)) continue;
        const bool kept = std::any_of(after.begin(), after.end(), [&](const File& f) { return f.bytes == file.bytes; });
        if (!kept)
            lost += "the " + std::string(file.readable ? "damaged " : "unreadable ") + file.name + " (" +
                    std::to_string(file.bytes.size()) + " bytes) is gone; ";
    }
    return lost;
}

std::string SaveOracle::notPlayedNorListed(const std::vector<File>& files, const Captains& played,
                                           const std::vector<std::string>& listed) {
    std::string missing;
    for (const auto& [name, point] : held(files)) {
        if (deleted_.contains(name)) continue;
        const auto playing = played.find(name);
        if (playing != played.end() && playing->second >= point) continue;
        const bool shown = std::any_of(listed.begin(), listed.end(), [&](const std::string& list) {
            const File* file = named(files, list);
            if (!file) return false;
            const Captains& in = captainsIn(file->bytes);
            const auto found = in.find(name);
            return found != in.end() && found->second >= point;
        });
        if (!shown)
            missing += "captain " + name + "@" + std::to_string(point) + " is on the disk but neither played" +
                       (playing == played.end() ? "" : " (only @" + std::to_string(playing->second) + ")") +
                       " nor listed; ";
    }
    return missing;
}

std::string SaveOracle::notWritten(const std::vector<File>& files, const Captains& inGame) {
    const File* file = named(files, base::SavedData::FILE_NAME);
    if (!file) return "the save was told as done, but there is no save.dat; ";
    const Captains& written = captainsIn(file->bytes);
    if (written == inGame) return "";
    return "the save was told as done, but save.dat holds" + listed(written) + " where the game holds" +
           listed(inGame) + "; ";
}

std::string SaveOracle::generationChanged(const std::vector<File>& before, const std::vector<File>& after) {
    std::string changed;
    for (const char* name : kGenerations) {
        const File* was = named(before, name);
        if (!was || unreadable(*was) || !contentOf(was->bytes).save) continue;
        const File* is = named(after, name);
        if (is && is->bytes == was->bytes) continue;
        // Another program's change, found by the save, is kept aside before anything is
        // written: that happens whether the write then fails or not.
        const bool keptAside = std::any_of(after.begin(), after.end(), [&](const File& f) {
            return f.name.starts_with(std::string(name) + ".bad") && f.bytes == was->bytes;
        });
        if (!keptAside) changed += std::string("a save told as failed changed ") + name + "; ";
    }
    return changed;
}

}  // namespace saves
