/*
 * Keeps one in-memory set of saved captains and options, and moves it between memory and a single
 * file on disk. A read first tries the current file, then the save before it, and ends with an
 * empty set if neither decodes. What the read finds out about the file is remembered in the object
 * and decides what a later save may do: whether it may write at all, and whether the file on disk
 * is fit to become the previous generation. Saving is refused while a damaged file with content
 * has no copy set aside.
 */
#include "init/SavedData.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "core/StaticReset.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/templates/SavingIndicator.h"
#include "qor/tools/Base64.h"
#include "scenes/GameScene.h"

namespace init {

// While this is false, getSingleton() gives null and leaves the disk alone, so callers must expect
// null.
bool SavedData::available = false;
std::shared_ptr<SavedData> SavedData::_singleton;
CORE_RESET(SavedData::reset);

void SavedData::reset() {
    available = false;
    _singleton.reset();
}

// The file is read on the first call after available is set; later calls share that object until
// load() or reset() drops it.
std::shared_ptr<SavedData> SavedData::getSingleton() {
    if (!available) return nullptr;
    if (!_singleton) _singleton = read();
    return _singleton;
}

// Never gives null: a missing file yields a fresh object with no readProblem, since that is no
// damage.
std::shared_ptr<SavedData> SavedData::read() {
    const auto bytes = platform::Files::readFile(FILE_NAME);
    if (!bytes) return std::make_shared<SavedData>();
    std::string why;
    auto data = decodeFile(*bytes, why);
    if (data && why.empty()) {
        data->fileIsGood_ = true;
        return data;
    }
    bool kept = false;
    const std::string copy = keepDamagedFile(why, kept);
    if (data) {
        // Most of it read: play goes on with what did, and the copy keeps the rest.
        data->readProblem = "Part of your saved game could not be read: " + why + ". " + copy;
        data->fileIsProtected_ = !kept;
        return data;
    }
    std::string previousWhy;
    const auto previous = platform::Files::readFile(PREVIOUS_FILE_NAME);
    auto older = previous ? decodeFile(*previous, previousWhy) : nullptr;
    const char* outcome = older      ? " The captains of the save before it were loaded."
                          : previous ? " The save before it could not be read either, so the list starts empty."
                                     : " There is no earlier save, so the list starts empty.";
    if (!older) older = std::make_shared<SavedData>();
    // An empty file holds nothing to lose, so saving stays allowed even if it could not be copied.
    // fileIsGood_ is not set on this path, which keeps the next save from putting the damaged file
    // over the previous one.
    older->fileIsProtected_ = !kept && !bytes->empty();
    older->readProblem = "Your saved game could not be read: " + why + ". " + copy + outcome;
    return older;
}

// The two results are read together: null means nothing usable, with the reason in why; data with
// why filled in means a partial read; data with why still empty means a whole one.
std::shared_ptr<SavedData> SavedData::decodeFile(const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::shared_ptr<SavedData> data;
    try {
        data = qor::json::JSON::decode(text).as<SavedData>();
    } catch (const qor::json::JSONParseError& e) {
        why = "its text is broken at position " + std::to_string(e.location());
        return nullptr;
    } catch (const std::exception& e) {
        why = std::string("its text is broken (") + e.what() + ")";
        return nullptr;
    }
    if (!data) {
        const bool packed = text.starts_with("jsnc/");
        // The five characters of "jsnc/" are skipped, so "jsnc/abcd" tries to unpack "abcd"; an
        // empty result is taken as damage.
        why = packed && qor::tools::Base64::decompress(std::string_view(text).substr(5)).empty()
                  ? "the file is damaged and does not unpack"
                  : "it holds no saved captains";
        return nullptr;
    }
    if (data->fix()) why = "captains or items of kinds this version does not know were left out";
    return data;
}

// Gives the sentence shown to the player, while kept tells read() whether saving must be blocked.
std::string SavedData::keepDamagedFile(const std::string& why, bool& kept) {
    const std::string copy = platform::Files::keepAside(FILE_NAME, BAD_FILE_NAME);
    kept = !copy.empty();
    std::fprintf(stderr, "The saved game \"%s\" could not be read whole (%s). %s%s\n", FILE_NAME, why.c_str(),
                 kept ? "It was kept as " : "It could not be kept aside: ",
                 kept ? copy.c_str() : platform::Files::lastError().c_str());
    if (kept) return "A copy of it was kept as " + copy + ".";
    return "It could not be copied aside (" + platform::Files::lastReason() +
           "), so the game will not save over it: move it out of " + platform::Files::saveDir() + " and restart.";
}

std::string SavedData::encode(const std::shared_ptr<SavedData>& data) {
    return qor::json::JSON::encodeAndCompress(core::Dynamic(data));
}

core::Dynamic SavedData::decode(const std::string& text) {
    if (text.starts_with("json/") || text.starts_with("jsnc/")) return qor::json::JSON::decode(text);
    return {};
}

// Nulls go before anything is dereferenced. Items of null, one deprecated and one current leave
// the current one and return true; without the null the result is false, and the file still counts
// as good.
bool SavedData::fix() {
    // An entry that decoded to none was of a class this build does not know: it is left out
    // (and the file kept aside by the reader). A deprecated item is one the game no longer
    // sells: dropping it is the ordinary repair.
    bool leftOut = std::erase(profiles, nullptr) > 0;
    for (const Profile& profile : profiles) {
        auto& items = profile->items;
        // The erase stands left of the || so that it runs even when leftOut is already true.
        leftOut = std::erase(items, nullptr) > 0 || leftOut;
        std::erase_if(items, [](const auto& item) { return item->deprecated; });
    }
    return leftOut;
}

void SavedData::transferToServer() {
    saveToLiveStore = true;
    save();
}

// Changes not yet saved are not carried over; whoever still holds the old object keeps a separate
// copy.
void SavedData::load() {
    _singleton.reset();
    getSingleton();
}

// An empty saveProblem is the mark of success, so it is cleared first and each failure fills it.
bool SavedData::save() {
    saveProblem.clear();
    const std::string folder = platform::Files::saveDir();
    if (fileIsProtected_) {
        saveProblem = "The game was not saved: the damaged save in " + folder + " could not be copied aside.";
    } else if (const std::string text = encode(self<SavedData>()); text.empty()) {
        saveProblem = "The game was not saved: it could not be written as text.";
    } else {
        // The last good file becomes the previous generation; a failure to keep it costs
        // only that spare, so the save goes on.
        if (fileIsGood_ && !platform::Files::keepPrevious(FILE_NAME, PREVIOUS_FILE_NAME))
            std::fprintf(stderr, "The previous save was not kept: %s\n", platform::Files::lastError().c_str());
        // After a damaged read the first successful save keeps no previous generation; it sets
        // fileIsGood_, and the second save then keeps the first one's file.
        if (platform::Files::writeText(FILE_NAME, text)) fileIsGood_ = true;
        else saveProblem = "The game could not be saved in " + folder + ": " + platform::Files::lastReason() + ".";
    }
    if (!saveProblem.empty()) std::fprintf(stderr, "%s\n", saveProblem.c_str());
    showSave(saveProblem.empty());
    return saveProblem.empty();
}

// In a scene of another kind, or one without an indicator, nothing is shown; the outcome remains
// in saveProblem and in save()'s result.
void SavedData::showSave(bool succeeded) {
    const auto scene = std::dynamic_pointer_cast<scenes::GameScene>(qor::Machine::currentScene);
    if (scene && scene->savingIndicator) scene->savingIndicator->showSave(succeeded);
}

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

}  // namespace init
