#include "base/SavedData.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "core/StaticReset.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "platform/Files.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/templates/SavingIndicator.h"
#include "qor/tools/Base64.h"

namespace base {

bool SavedData::available = false;
std::shared_ptr<SavedData> SavedData::_singleton;
CORE_RESET(SavedData::reset);

void SavedData::reset() {
    available = false;
    _singleton.reset();
}

std::shared_ptr<SavedData> SavedData::getSingleton() {
    if (!available) return nullptr;
    if (!_singleton) _singleton = read();
    return _singleton;
}

namespace {

constexpr const char* kDamagedHeading = "Saved Game Damaged";
constexpr const char* kUnreadableHeading = "Saved Game Unreadable";

// Why "save.dat" is not written over, for a failed save to say: it cannot be read, or it is
// damaged and could not be copied aside (the system's reason is the last failure's).
std::string unreadable(const platform::Files::Reading& file) {
    return "the saved game " + file.path + " cannot be read: " + file.reason +
           "; a save would replace it, so make it readable or move it away.";
}

std::string notCopied(const std::string& path) {
    return "the damaged saved game " + path + " could not be copied aside: " + platform::Files::lastReason() +
           "; a save would replace it, so move it away or make room.";
}

}  // namespace

std::shared_ptr<SavedData> SavedData::read() {
    const auto file = platform::Files::readSaved(FILE_NAME);
    if (file.absent()) return std::make_shared<SavedData>();
    std::string why;
    auto data = file.bytes ? decodeFile(*file.bytes, why) : nullptr;
    if (data && why.empty()) {
        data->fileIsGood_ = true;
        return data;
    }
    bool kept = false;
    if (data) {
        // Most of it read: play goes on with what did, and the copy keeps the rest.
        const std::string copy = keepDamaged(FILE_NAME, BAD_FILE_NAME, kept);
        data->readProblem = "Part of your saved game could not be read: " + why + ". " + copy;
        data->readProblemHeading = kDamagedHeading;
        data->fileIsProtected_ = !kept;
        data->protection_ = notCopied(file.path);
        return data;
    }
    std::string told;
    std::string protection;
    if (file.bytes) {
        told = "Your saved game could not be read: " + why + ". " + keepDamaged(FILE_NAME, BAD_FILE_NAME, kept);
        kept = kept || file.bytes->empty();  // an empty file holds nothing to lose
        protection = notCopied(file.path);
    } else {
        std::fprintf(stderr, "The saved game %s cannot be read: %s\n", file.path.c_str(), file.reason.c_str());
        told = "Your saved game " + file.path + " could not be read: " + file.reason +
               ". It was left as it is, and the game will not save over it while it cannot be read.";
        protection = unreadable(file);
    }
    auto older = readPrevious(told);
    older->fileIsProtected_ = !kept;
    older->protection_ = protection;
    older->readProblem = told;
    older->readProblemHeading = file.bytes ? kDamagedHeading : kUnreadableHeading;
    return older;
}

std::shared_ptr<SavedData> SavedData::readPrevious(std::string& told) {
    const auto file = platform::Files::readSaved(PREVIOUS_FILE_NAME);
    if (file.absent()) {
        told += " There is no earlier save, so the list starts empty.";
        return std::make_shared<SavedData>();
    }
    std::string why;
    auto older = file.bytes ? decodeFile(*file.bytes, why) : nullptr;
    if (older && why.empty()) {
        told += " The captains of the save before it were loaded.";
        return older;
    }
    // What the save before it holds that cannot be read is kept aside too: the second save
    // from now would replace it.
    bool kept = file.bytes && file.bytes->empty();
    std::string copy = kept ? "" : " " + keepDamaged(PREVIOUS_FILE_NAME, PREVIOUS_BAD_FILE_NAME, kept);
    if (older) told += " The captains of the save before it were loaded, but " + why + "." + copy;
    else if (file.bytes) told += " The save before it could not be read either: " + why + "." + copy;
    else told += " The save before it, " + file.path + ", could not be read either: " + file.reason + "." + copy;
    if (!older) {
        told += " The list starts empty.";
        older = std::make_shared<SavedData>();
    }
    older->previousIsProtected_ = !kept;
    return older;
}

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
        why = packed && qor::tools::Base64::decompress(std::string_view(text).substr(5)).empty()
                  ? "the file is damaged and does not unpack"
                  : "it holds no saved captains";
        return nullptr;
    }
    if (data->fix()) why = "captains or items of kinds this version does not know were left out";
    return data;
}

std::string SavedData::keepDamaged(const char* name, const char* copyName, bool& kept) {
    const std::string copy = platform::Files::keepAside(name, copyName);
    kept = !copy.empty();
    std::fprintf(stderr, "The saved game \"%s\" could not be read whole. %s%s\n", name,
                 kept ? "It was kept as " : "It could not be kept aside: ",
                 kept ? copy.c_str() : platform::Files::lastError().c_str());
    if (kept) return "A copy of it was kept as " + copy + ".";
    return "It could not be copied aside (" + platform::Files::lastReason() +
           "), so the game will not save over it: move it out of " + platform::Files::saveDir() + ".";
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
        leftOut = std::erase(items, nullptr) > 0 || leftOut;
        std::erase_if(items, [](const auto& item) { return item->deprecated; });
    }
    return leftOut;
}

void SavedData::transferToServer() {
    saveToLiveStore = true;
    save();
}

void SavedData::load() {
    _singleton.reset();
    getSingleton();
}

bool SavedData::releaseFile() {
    const auto file = platform::Files::readSaved(FILE_NAME);
    if (!file.bytes && !file.absent()) {
        protection_ = unreadable(file);
        return false;
    }
    // Readable now, but not what this run plays: kept aside like any damaged file.
    if (file.bytes && !file.bytes->empty() && platform::Files::keepAside(FILE_NAME, BAD_FILE_NAME).empty()) {
        protection_ = notCopied(file.path);
        return false;
    }
    fileIsProtected_ = false;
    return true;
}

bool SavedData::save() {
    saveProblem.clear();
    const std::string folder = platform::Files::saveDir();
    if (fileIsProtected_ && !releaseFile()) {
        saveProblem = "The game was not saved: " + protection_ + " The next save tries again.";
    } else if (const std::string text = encode(self<SavedData>()); text.empty()) {
        saveProblem = "The game was not saved: it could not be written as text.";
    } else {
        // The last good file becomes the previous generation once the new one is written; a
        // failure to keep it costs only that spare, so the save goes on.
        bool written = false;
        if (fileIsGood_ && !previousIsProtected_) {
            bool previousKept = true;
            written = platform::Files::replaceText(FILE_NAME, text, PREVIOUS_FILE_NAME, previousKept);
            if (!previousKept)
                std::fprintf(stderr, "The previous save was not kept: %s\n", platform::Files::lastError().c_str());
        } else {
            written = platform::Files::writeText(FILE_NAME, text);
        }
        if (written) fileIsGood_ = true;
        else saveProblem = "The game could not be saved in " + folder + ": " + platform::Files::lastReason() + ".";
    }
    if (!saveProblem.empty()) std::fprintf(stderr, "%s\n", saveProblem.c_str());
    showSave(saveProblem.empty());
    return saveProblem.empty();
}

void SavedData::showSave(bool succeeded) const {
    if (saveSign) saveSign(succeeded);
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

}  // namespace base
