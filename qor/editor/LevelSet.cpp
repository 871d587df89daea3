#include "qor/editor/LevelSet.h"

#include <exception>

#include "core/Trace.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/Level.h"
#include "qor/json/JSON.h"

namespace qor::editor {

std::shared_ptr<LevelSet> LevelSet::create() {
    auto pack = std::make_shared<LevelSet>();
    pack->construct();
    return pack;
}

void LevelSet::construct() { levels.push_back(Level::create()); }

// The text comes from the game-data service: it may make the pack's own records and plain
// values, never any other registered class.
std::shared_ptr<LevelSet> LevelSet::fromText(std::string_view text) {
    static const std::vector<std::string> records = {staticClass().name(), Level::staticClass().name(),
                                                     EditorEntity::staticClass().name()};
    std::shared_ptr<LevelSet> pack;
    try {
        pack = json::JSON::decodeOnly(text, records).as<LevelSet>();
    } catch (const std::exception& e) {
        CORE_TRACE(std::string("level pack not read: ") + e.what());
        return nullptr;
    }
    if (!pack || !pack->wellFormed()) {
        CORE_TRACE("level pack not read: the text holds no level pack");
        return nullptr;
    }
    return pack;
}

// A level or placed entity of another class reads back as an empty slot.
bool LevelSet::wellFormed() const {
    for (const auto& level : levels) {
        if (!level) return false;
        for (const auto& entity : level->entities)
            if (!entity) return false;
    }
    return true;
}

std::string LevelSet::encode() const {
    return json::JSON::encode(core::Dynamic(std::const_pointer_cast<core::Object>(shared_from_this())));
}

CORE_SAVED(LevelSet, levels, publicKey, privateKey, name)

}  // namespace qor::editor
