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
#include "qor/templates/SavingIndicator.h"
#include "scenes/GameScene.h"

namespace init {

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

std::shared_ptr<SavedData> SavedData::read() {
    const auto bytes = platform::Files::readFile(FILE_NAME);
    if (!bytes) return std::make_shared<SavedData>();
    std::shared_ptr<SavedData> data;
    try {
        data = qor::json::JSON::decode(std::string(bytes->begin(), bytes->end())).as<SavedData>();
    } catch (const std::exception& e) {
        keepBadFile(*bytes, e.what());
        return std::make_shared<SavedData>();
    }
    // No file content, another envelope, or text that does not inflate: nothing was saved
    // there worth keeping, and the next save replaces it.
    if (!data) return std::make_shared<SavedData>();
    if (data->fix()) keepBadFile(*bytes, "profiles or items of unknown classes were left out");
    return data;
}

void SavedData::keepBadFile(const std::vector<std::uint8_t>& bytes, const std::string& why) {
    const bool kept = platform::Files::writeFile(BAD_FILE_NAME, bytes);
    std::fprintf(stderr, "The saved game \"%s\" could not be read whole (%s). %s\n", FILE_NAME, why.c_str(),
                 kept ? "It was kept as \"save.dat.bad\"." : "It could not be kept aside either.");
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

bool SavedData::save() {
    const std::string text = encode(self<SavedData>());
    const bool written = !text.empty() && platform::Files::writeText(FILE_NAME, text);
    showSave(written);
    return written;
}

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
