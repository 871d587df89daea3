/*
 * Reads the saved game into one shared object, falls back on the save before it, and writes the
 * object back, gathering sentences for the player on the way. getSingleton triggers read, which
 * takes the folder lock, has SaveFolder examine the file and turns to readPrevious when nothing in
 * it could be played. save encodes the object, asks holdsFolder for permission and lets write
 * replace the file; saveProblem, empty or not, is the result they share. folder_ carries what the
 * examination recorded from read to the later writes.
 */
#include "base/SavedData.h"

#include <algorithm>
#include <exception>

#include "base/SaveFolderVerdicts.h"
#include "core/StaticReset.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Lib.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/templates/SavingIndicator.h"
#include "qor/tools/Base64.h"

namespace base {

bool SavedData::available = false;
std::shared_ptr<SavedData> SavedData::_singleton;
CORE_RESET(SavedData::reset);

// Afterwards getSingleton gives null until available is set again, and the next read has to take
// the lock afresh.
void SavedData::reset() {
    available = false;
    _singleton.reset();
    platform::FolderLock::release();
}

std::shared_ptr<SavedData> SavedData::getSingleton() {
    if (!available) return nullptr;
    if (!_singleton) _singleton = read();
    return _singleton;
}

namespace {

constexpr const char* kDamagedHeading = "Saved Game Damaged";
constexpr const char* kUnreadableHeading = "Saved Game Unreadable";
constexpr const char* kMissingHeading = "Saved Game Missing";

std::string inFolder(const char* name) { return platform::Files::saveDir() + "/" + name; }

// Where a file that did not read whole went, as the player is told.
std::string keptSentence(const SaveFolder::Found& found, bool keep) {
    // The order of the tests matters: an empty file is reported as such even with a kept name, and
    // keptWhy is quoted when this run was allowed to move the file yet got no name for it.
    if (found.empty) return "It holds nothing, and the next save replaces it.";
    if (!found.keptAs.empty()) return "It was kept as " + found.keptAs + ".";
    if (!keep) return "It was left as it is.";
    return "It could not be kept aside (" + found.keptWhy + "), so the game will not save over it: move it out of " +
           platform::Files::saveDir() + ".";
}

std::string inUseText(long holder) {
    const std::string who = holder > 0 ? " (process " + std::to_string(holder) + ")" : "";
    return "Another copy of the game" + who + " is using your saved games in " + platform::Files::saveDir() +
           ". This copy plays without saving, so that neither writes over the captains the other saves: play in the "
           "other copy, or close it and start this one again.";
}

}  // namespace

std::shared_ptr<SavedData> SavedData::read() {
    // Taken before the examination, since its state decides through keep whether files in the
    // folder may be changed.
    const auto lock = platform::FolderLock::take();
    // Only the copy that holds the folder, or saves without its lock, changes anything in it.
    const bool keep =
        lock.state == platform::FolderLock::State::Held || lock.state == platform::FolderLock::State::Unlocked;
    SaveFolder folder;
    const SaveFolder::Found file = folder.examine(FILE_NAME, keep);
    std::shared_ptr<SavedData> data = file.data;
    std::string told;
    std::string heading = kDamagedHeading;
    if (file.kind == SaveFolder::Found::Partial) {
        // Most of it read: play goes on with what did, and the kept file holds the rest.
        told = "Part of your saved game could not be read: " + file.why + ". " + keptSentence(file, keep);
    } else if (file.kind == SaveFolder::Found::Damaged) {
        told = "Your saved game could not be read: " + file.why + ". " + keptSentence(file, keep);
    } else if (file.kind == SaveFolder::Found::Unreadable) {
        heading = kUnreadableHeading;
        told = "Your saved game " + file.path + " could not be read: " + file.why +
               ". It was left as it is, and the game will not save over it while it cannot be read.";
    }
    const bool played = file.kind == SaveFolder::Found::Whole || file.kind == SaveFolder::Found::Partial;
    if (!played) {
        if (file.kind == SaveFolder::Found::Absent) heading = kMissingHeading;
        data = readPrevious(folder, keep, file.kind == SaveFolder::Found::Absent, told);
    } else if (file.captainsLeftOut) {
        // A captain left out may stand whole in the save before, which no later save may then
        // replace as this file's earlier generation: it is set aside and listed from now on.
        keepPreviousOfLostCaptains(folder, keep, told);
    }
    // Copied after the previous save has been dealt with, so that prepare later works from what
    // those steps recorded.
    data->folder_ = folder;
    data->readProblem = told;
    // On a first start neither file exists: told stays empty, and the missing heading chosen above
    // is dropped with it.
    data->readProblemHeading = told.empty() ? "" : heading;
    data->unplayable = folder.unplayable(!played || file.captainsLeftOut, keep);
    data->otherCopy_ = lock.state == platform::FolderLock::State::Taken;
    if (data->otherCopy_) data->inUse = inUseText(lock.holder);
    if (lock.state == platform::FolderLock::State::Unlocked) data->unlocked = data->unlockedText(lock.reason);
    // The default at of -1 marks a captain read from disk and not saved since; one made later in
    // the run has no entry until saveAt adds it.
    for (const Profile& profile : data->profiles) data->lastSaves_[profile] = LastSave{};
    return data;
}

// For a Whole or Partial older file the data is returned without calling previousOutOfTheWay,
// since this run's captains do come from it. One that gave nothing is passed there, and the list
// starts empty.
std::shared_ptr<SavedData> SavedData::readPrevious(SaveFolder& folder, bool keep, bool fileAbsent, std::string& told) {
    const SaveFolder::Found older = folder.examine(PREVIOUS_FILE_NAME, keep);
    using Found = SaveFolder::Found;
    if (older.kind == Found::Absent) {
        if (!fileAbsent) told += " There is no earlier save, so the list starts empty.";
        return std::make_shared<SavedData>();
    }
    // The file moved away (as a notice may have advised) or lost: the save before it is
    // played, and the player told so.
    if (fileAbsent) told = "Your saved game " + inFolder(FILE_NAME) + " is missing.";
    if (older.kind == Found::Whole) {
        told += " The captains of the save before it" + (fileAbsent ? ", " + older.path + "," : std::string()) +
                " were loaded.";
        return older.data;
    }
    if (older.kind == Found::Partial) {
        told += " The captains of the save before it were loaded, but " + older.why + ". " + keptSentence(older, keep);
        return older.data;
    }
    if (older.kind == Found::Damaged)
        told += " The save before it could not be read either: " + older.why + ". " + keptSentence(older, keep);
    else
        told += " The save before it, " + older.path + ", could not be read either: " + older.why + ".";
    previousOutOfTheWay(folder, older, keep, told);
    told += " The list starts empty.";
    return std::make_shared<SavedData>();
}

void SavedData::previousOutOfTheWay(SaveFolder& folder, const SaveFolder::Found& older, bool keep, std::string& told) {
    // What this run saves does not come from the save before it: that one goes out of the
    // way, where no later save takes it for its own earlier generation.
    std::string reason;
    // A move is needed while the file still stands under its own name: either nothing was kept, or
    // keptAs names a copy. With keptAs set and copied false it has gone already, and an empty file
    // holds nothing to keep.
    if (keep && (older.keptAs.empty() || older.copied) && !older.empty) {
        // For a copied file the copy's name is passed on, and success adds nothing to told,
        // keptSentence being what names that copy.
        const std::string aside = folder.setPreviousAside(reason, older.copied ? older.keptAs : "");
        if (aside.empty())
            told += " It could not be moved aside (" + reason + "), so the game will not save until it is moved out of " +
                    platform::Files::saveDir() + ".";
        else if (!older.copied)
            told += " It was moved aside as " + aside + ".";
    }
}

// Unlike readPrevious, this passes even a Whole older file to previousOutOfTheWay, since the
// captains in play come from save.dat. The older file is examined for the wording and its fate;
// its captains are not merged into the list.
void SavedData::keepPreviousOfLostCaptains(SaveFolder& folder, bool keep, std::string& told) {
    const SaveFolder::Found older = folder.examine(PREVIOUS_FILE_NAME, keep);
    using Found = SaveFolder::Found;
    if (older.kind == Found::Absent) return;
    if (older.kind == Found::Whole)
        told += " The save before it may hold the captains left out.";
    else if (older.kind == Found::Partial)
        told += " The save before it may hold the captains left out, though " + older.why + ". " +
                keptSentence(older, keep);
    else if (older.kind == Found::Damaged)
        told += " The save before it, which may hold them, could not be read: " + older.why + ". " +
                keptSentence(older, keep);
    else
        told += " The save before it, " + older.path + ", which may hold them, could not be read: " + older.why + ".";
    previousOutOfTheWay(folder, older, keep, told);
}

// The first file that decodes decides, save.dat before the older one; why is ignored, so a partly
// read save still gives its option.
std::optional<bool> SavedData::savedFullScreen() {
    for (const char* name : {FILE_NAME, PREVIOUS_FILE_NAME}) {
        const auto reading = platform::Files::readSaved(name, SaveFolder::MOST_BYTES);
        std::string why;
        if (const auto data = reading.bytes ? SaveFolder::decode(*reading.bytes, why) : nullptr) return data->fullScreen;
    }
    return std::nullopt;
}

bool SavedData::fileReadsWhole() {
    const auto reading = platform::Files::readSaved(FILE_NAME, SaveFolder::MOST_BYTES);
    std::string why;
    // decode can return an object and still fill why when parts were left out, so both are tested.
    return reading.bytes && SaveFolder::decode(*reading.bytes, why) && why.empty();
}

int SavedData::removeKilledWrites() {
    return platform::Files::removeStaleTemporaries({FILE_NAME, PREVIOUS_FILE_NAME, SaveFolderVerdicts::FILE_NAME});
}

std::string SavedData::encode(const std::shared_ptr<SavedData>& data) {
    return qor::json::JSON::encodeAndCompress(core::Dynamic(data));
}

core::Dynamic SavedData::decode(const std::string& text) {
    if (text.starts_with("json/") || text.starts_with("jsnc/")) return qor::json::JSON::decode(text);
    return {};
}

bool SavedData::fix() {
    // An entry that decoded to none was of a class this build does not know: it is left out
    // (and the file kept aside by the reader). A deprecated item is one the game no longer
    // sells: dropping it is the ordinary repair.
    bool leftOut = std::erase(profiles, nullptr) > 0;
    for (const Profile& profile : profiles) {
        auto& items = profile->items;
        // erase has to stand before the ||: with leftOut first, a loss already found would skip
        // the clean-up and leave null items for the lambda below to dereference.
        leftOut = std::erase(items, nullptr) > 0 || leftOut;
        // Does not count towards the result: when one item of five is deprecated and nothing was
        // null, four remain and fix returns false.
        std::erase_if(items, [](const auto& item) { return item->deprecated; });
    }
    return leftOut;
}

void SavedData::transferToServer() {
    saveToLiveStore = true;
    save();
}

void SavedData::load() {
    // Holding the old object keeps the captains in its list alive, so carryOver can still lock the
    // weak keys in lastSaves_.
    const auto before = _singleton;
    _singleton.reset();
    if (const auto now = getSingleton(); now && before) now->carryOver(*before);
}

// The captains read again are as this run last saved them: what it told of those saves, and
// of the folder, stays told.
void SavedData::carryOver(const SavedData& before) {
    unlockedTold_ = before.unlockedTold_;
    for (const auto& [captain, last] : before.lastSaves_) {
        const auto was = captain.lock();
        if (!was || last.at < 0) continue;
        // The captains read again are new objects, so they are matched by name; where two share a
        // name, both take the entry.
        for (const Profile& profile : profiles)
            if (profile->name == was->name) lastSaves_[profile] = last;
    }
}

bool SavedData::holdsFolder() {
    const std::string folder = platform::Files::saveDir();
    // This refusal lasts as long as the object, even once the other copy has closed: the captains
    // here were read while that copy could still save newer ones.
    if (otherCopy_) {
        saveProblem = "The game was not saved: another copy of the game was using your saved games in " + folder +
                      " when this one started. Close this copy and start it again to save.";
        return false;
    }
    const auto lock = platform::FolderLock::take();
    if (lock.state == platform::FolderLock::State::Taken) {
        saveProblem = "The game was not saved: another copy of the game is using your saved games in " + folder + ".";
        return false;
    }
    if (lock.state == platform::FolderLock::State::Failed) {
        saveProblem = "The game could not be saved in " + folder + ": " + lock.reason + ".";
        return false;
    }
    // Saved all the same, and said once.
    if (lock.state == platform::FolderLock::State::Unlocked && !unlockedTold_) addNote(unlockedText(lock.reason));
    return true;
}

// Sets the flag as well as building the text, so the notice made in read keeps holdsFolder from
// adding the same one as a note.
std::string SavedData::unlockedText(const std::string& reason) {
    unlockedTold_ = true;
    return "Your saved games in " + platform::Files::saveDir() + " cannot be locked against a second copy of the game: " +
           reason + ". This copy saves all the same, without the lock, so start no other copy of the game on them " +
           "while it runs.";
}

// The messages are cleared first because an empty saveProblem is what counts as success at the
// end. Encoding comes before the lock and the files, so a text that comes out empty touches
// neither.
bool SavedData::save() {
    saveProblem.clear();
    saveNote.clear();
    const std::string text = encode(self<SavedData>());
    if (text.empty()) {
        saveProblem = "The game was not saved: it could not be written as text.";
    } else if (holdsFolder()) {
        write(text);
    }
    showSave(saveProblem.empty());
    return saveProblem.empty();
}

// The time is entered after a save that worked, so a failed one leaves the captain's earlier entry
// standing; with no captain it is a plain save.
bool SavedData::saveAt(const Profile& captain, const std::string& occasion) {
    if (!save()) return false;
    if (captain) lastSaves_[captain] = {occasion, platform::Lib::getTimer()};
    return true;
}

std::optional<SavedData::LastSave> SavedData::lastSaveOf(const Profile& captain) const {
    // The keys are weak pointers ordered by owner: the lookup goes by object, not by name, and the
    // map keeps no captain alive.
    const auto found = lastSaves_.find(captain);
    if (found == lastSaves_.end()) return std::nullopt;
    return found->second;
}

void SavedData::write(const std::string& text) {
    const SaveFolder::Ready ready = folder_.prepare();
    addNote(ready.note);
    bool previousKept = false;
    if (!ready.write) {
        saveProblem = "The game was not saved: " + ready.problem + " The next save tries again.";
    } else if (ready.keepPrevious ? platform::Files::replaceText(FILE_NAME, text, PREVIOUS_FILE_NAME, previousKept)
                                  : platform::Files::writeText(FILE_NAME, text)) {
        // A failure to keep the file it replaced costs only that spare, not the save.
        if (ready.keepPrevious && !previousKept)
            addNote("The game was saved, but the save it replaced could not be kept as " + inFolder(PREVIOUS_FILE_NAME) +
                    " (" + platform::Files::lastReason() + "); the next save tries again.");
        // Gives folder_ the digest of the new text and whether the old file was kept; without this
        // its record would still be the one from before the save.
        folder_.written(SaveFolder::digestOf(text), previousKept);
    } else {
        const std::string folder = platform::Files::saveDir();
        saveProblem = "The game could not be saved" + (folder.empty() ? std::string() : " in " + folder) + ": " +
                      platform::Files::lastReason() + ".";
    }
}

void SavedData::addNote(const std::string& note) {
    // Notes of one save are joined by a space, so one about the lock and one from write both reach
    // the player; an empty note adds nothing.
    if (!note.empty()) saveNote += (saveNote.empty() ? "" : " ") + note;
}

void SavedData::showSave(bool succeeded) const {
    if (saveSign) saveSign(succeeded);
}

// The fields given to saved make up the stored game; saveToLiveStore goes through CORE_ADD_FIELDS
// and stays out of it. A new option needs its own saved line to be kept.
CORE_REGISTER(SavedData) {
    CORE_ADD_FIELDS(SavedData, saveToLiveStore)
    b.saved("profiles", &SavedData::profiles)
        .saved("fullScreen", &SavedData::fullScreen)
        .saved("soundEnabled", &SavedData::soundEnabled)
        .saved("musicEnabled", &SavedData::musicEnabled)
        .saved("soundVolume", &SavedData::soundVolume)
        .saved("musicVolume", &SavedData::musicVolume);
    b.staticField("available", &SavedData::available);
}

}  // namespace base
