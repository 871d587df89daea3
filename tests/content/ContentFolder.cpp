/*
 * Reads content through the engine's own loaders after pointing the platform's folders at this
 * one. That setting is shared by the whole process, so read, picture, loadSheets and font each
 * call select first, which lets several instances take turns. The sheet listing walks the folder
 * itself, then decodes each table through read.
 */
#include "ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/Dynamic.h"
#include "platform/Files.h"
#include "qor/json/JSON.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace fs = std::filesystem;

namespace {

SheetEntry entryOf(const core::Dynamic& e) {
    SheetEntry s;
    const core::Dynamic frame = e.get("frame"), source = e.get("sourceSize"), trim = e.get("spriteSourceSize");
    s.x = frame.get("x").asNumber();
    s.y = frame.get("y").asNumber();
    s.w = frame.get("w").asNumber();
    s.h = frame.get("h").asNumber();
    // A missing or non-boolean value counts as not rotated; the type is tested before asBool is
    // called.
    s.rotated = e.get("rotated").isBool() && e.get("rotated").asBool();
    s.page = e.get("page").asInt();
    s.sourceW = source.get("w").asNumber();
    s.sourceH = source.get("h").asNumber();
    s.trimX = trim.get("x").asNumber();
    s.trimY = trim.get("y").asNumber();
    s.trimW = trim.get("w").asNumber();
    s.trimH = trim.get("h").asNumber();
    return s;
}

}  // namespace

ContentFolder::~ContentFolder() { platform::Files::reset(); }

// Copying is deleted, so this return relies on C++17 building the object in place: no temporary is
// destroyed, and so no early reset happens.
ContentFolder ContentFolder::data() { return ContentFolder(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }

void ContentFolder::select() const {
    platform::Files::setDataDir(folder_);
    platform::Files::setSaveDir(folder_);  // no saved file of this machine may stand in for content
}

std::optional<std::string> ContentFolder::read(const std::string& name) const {
    select();
    return platform::Files::readText(name);
}

std::shared_ptr<platform::BitmapData> ContentFolder::picture(const std::string& name) const {
    select();
    return platform::BitmapData::load(name);
}

std::vector<std::string> ContentFolder::sheetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting gives the same list on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<SheetTable> ContentFolder::sheets() const {
    std::vector<SheetTable> tables;
    for (const std::string& name : sheetNames()) {
        const core::Dynamic root = qor::json::JSON::decode(read(name + ".json").value_or(""));
        const core::Dynamic frames = root.get("frames");
        // Each .json file of the folder is taken for a sheet table, so one without a frames map
        // stops the whole listing. Past this check mapPtr can be dereferenced.
        if (!frames.isMap()) throw std::runtime_error(name + ".json has no \"frames\"");
        SheetTable table;
        table.name = name;
        for (const auto& [frame, entry] : *frames.mapPtr()) table.frames[frame] = entryOf(entry);
        const core::Dynamic pages = root.get("meta").get("pages");
        for (std::size_t i = 0; i < pages.size(); ++i) table.pages.push_back(pages.at(i).str());
        // A table that lists no pages has a single picture: campaign.json without them gives
        // campaign.png.
        if (table.pages.empty()) table.pages.push_back(name + ".png");
        tables.push_back(std::move(table));
    }
    return tables;
}

void ContentFolder::loadSheets(const std::vector<std::string>& names) const {
    select();
    qor::resource::SpriteSheetCollection::createWith(names);
}

qor::font::BitmapFont::Ptr ContentFolder::font(const std::string& name) const {
    select();
    return qor::font::BitmapFont::load(name);
}
