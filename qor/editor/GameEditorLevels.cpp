// The editor's levels and packs: a level's entities are written to its record and placed
// from it, and packs are listed, fetched and stored on the game-data service through the
// load and save panels.
#include "qor/editor/GameEditor.h"

#include <algorithm>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelInfoPanel.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/PanelLoad.h"
#include "qor/editor/PanelSave.h"
#include "qor/editor/PanelSaveDone.h"
#include "qor/editor/Radar.h"
#include "qor/game/EntityLayer.h"
#include "qor/plugins/EntityButton.h"
#include "qor/templates/DataSave.h"
#include "qor/templates/LoggedIn.h"
#include "qor/tools/Base64.h"
#include "qor/tools/GUILayer.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"

namespace qor::editor {

using game::Entity;

namespace {

core::Dynamic listOf(const std::shared_ptr<Entity>& e) {
    core::Dynamic list = core::Dynamic::newArray();
    list.push(core::Dynamic(e));
    return list;
}

// The random tail that keeps caches from answering a list or fetch request.
std::string randomTail() { return core::numberToText(core::PlainRandom::next()); }

// While it lives, the entities made join the editor, also when the editor is not the scene
// being updated (a reply from the service, a host setting the editor up before pushing
// it); the scene that was being updated is put back afterwards.
class BuildingInto {
public:
    explicit BuildingInto(const Machine::ScenePtr& editor) : remembered_(Machine::currentlyUpdatingScene) {
        Machine::currentlyUpdatingScene = editor;
    }
    ~BuildingInto() { Machine::currentlyUpdatingScene = remembered_; }
    BuildingInto(const BuildingInto&) = delete;
    BuildingInto& operator=(const BuildingInto&) = delete;

private:
    Machine::ScenePtr remembered_;
};

}  // namespace

// ---------------------------------------------------------------- levels

std::shared_ptr<Level> GameEditor::getCurrentLevel() const {
    if (!currentLevelSet || levelIndex < 0) return nullptr;
    const auto& levels = currentLevelSet->levels;
    return static_cast<std::size_t>(levelIndex) < levels.size() ? levels[static_cast<std::size_t>(levelIndex)]
                                                                : nullptr;
}

std::shared_ptr<Level> GameEditor::setCurrentLevel(const std::shared_ptr<Level>& level) {
    if (levelIndex < 0) return level;
    auto& levels = currentLevelSet->levels;
    const auto at = static_cast<std::size_t>(levelIndex);
    if (levels.size() <= at) levels.resize(at + 1);
    levels[at] = level;
    return level;
}

std::shared_ptr<EditorEntity> GameEditor::createEditorEntity(Entity& entity) {
    auto record = EditorEntity::create();
    record->objClass = entity.getClass().name();
    record->x = entity.position->x;
    record->y = entity.position->y;
    record->extraData = entity.getExtraData();
    return record;
}

Entity::Ptr GameEditor::createFromEditorEntity(const EditorEntity& record) {
    auto e = std::dynamic_pointer_cast<Entity>(core::Registry::make(record.objClass));
    if (!e) {
        CORE_TRACE("placed entity left out: " + record.objClass + " cannot be made as an entity");
        return nullptr;
    }
    e->position->setValues(record.x, record.y);
    e->setExtraData(record.extraData);
    return e;
}

// The level keeps its name, briefing and edges; its entities are written anew from the
// scene, back to front.
void GameEditor::storeLevel() {
    const auto current = getCurrentLevel();
    auto level = Level::create();
    orderPlacedEntitiesByDepth();
    for (const auto& e : placedEntities) level->entities.push_back(createEditorEntity(*e));
    if (current) {
        level->name = current->name;
        level->data = current->data;
        level->leftEdge = current->leftEdge;
        level->rightEdge = current->rightEdge;
        level->topEdge = current->topEdge;
        level->bottomEdge = current->bottomEdge;
    }
    setCurrentLevel(level);
}

void GameEditor::setupLevel(const std::shared_ptr<Level>& level) {
    const BuildingInto building(self<GameEditor>());
    for (const auto& e : placedEntities) e->remove();
    placedEntities.clear();
    if (level) {
        for (const auto& record : level->entities) {
            auto e = record ? createFromEditorEntity(*record) : nullptr;
            if (!e) continue;
            e->setToDefaultLayer();
            placedEntities.push_back(e);
            if (radar) radar->addToRadar(e);
        }
    }
    for (const auto& e : placedEntities) makeDraggable(*e);
    if (radar) radar->initialise();
}

void GameEditor::changeLevel(int index, bool store) {
    if (index < 0) return;
    if (store) storeLevel();
    levelIndex = index;
    if (!getCurrentLevel()) setCurrentLevel(Level::create());
    setupLevel(getCurrentLevel());
}

// A host may call it before it pushes the editor: the screen is built into the editor all
// the same, and pushing it later only places the level again.
void GameEditor::switchToEditor(const std::shared_ptr<LevelSet>& set, int index) {
    levelIndex = std::max(index, 0);
    currentLevelSet = set ? set : LevelSet::create();
    if (!getCurrentLevel()) setCurrentLevel(Level::create());
    const BuildingInto building(self<GameEditor>());
    initialise();
}

// ---------------------------------------------------------------- panels

core::Dynamic GameEditor::getSavePanel() {
    savePanel = PanelSave::create(guiLayer);
    savePanel->setLayer(frontLayer);
    savePanel->initialise();
    return listOf(savePanel);
}

core::Dynamic GameEditor::getLoadPanel() {
    loadPanel = PanelLoad::create(guiLayer);
    loadPanel->setLayer(frontLayer);
    loadPanel->initialise();
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    listLevelsRequest = tools::SafeRequest::create(
        listAddress(templates::LoggedIn::loggedInName(), templates::LoggedIn::loggedInKey()), [weak] {
            if (auto editor = weak.lock()) editor->doneListingLevels();
        });
    return listOf(loadPanel);
}

core::Dynamic GameEditor::getInfoPanel() {
    infoPanel = LevelInfoPanel::create(guiLayer);
    infoPanel->setLayer(frontLayer);
    infoPanel->initialise();
    return listOf(infoPanel);
}

core::Dynamic GameEditor::createSaveDone() { return listOf(PanelSaveDone::create(guiLayer)); }

// ---------------------------------------------------------------- the game-data service

std::string GameEditor::listAddress(const std::string& user, const std::string& loginKey) {
    return Config::levelServiceUrl + "/gamedata/ownedby/" + user + "/" + loginKey + "/" + randomTail();
}

std::string GameEditor::fetchAddress(const std::string& publicKey) {
    return Config::levelServiceUrl + "/gamedata/get/" + publicKey + "/" + randomTail();
}

// A failed list reads as an empty one, so the panel offers no packs and can be closed.
void GameEditor::doneListingLevels() {
    if (!listLevelsRequest || !(listLevelsRequest->finished || listLevelsRequest->failed)) return;
    const BuildingInto building(self<GameEditor>());
    if (loadPanel) loadPanel->setupOptions(listLevelsRequest->data);
}

// Fetches the pack asked for (the load panel's choice), or else the pack being edited again.
void GameEditor::doload() {
    const auto wanted = requestedLevelSet ? requestedLevelSet : currentLevelSet;
    if (!wanted) return;
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    loadReq = tools::SafeRequest::create(fetchAddress(wanted->publicKey), [weak] {
        if (auto editor = weak.lock()) editor->load();
    });
}

// The reply's lines in order: a "data" line that holds a pack makes it the pack fetched,
// and a "name" line renames the pack fetched so far; a name with no pack before it renames
// nothing. Only a fetched pack replaces the one being edited, under the keys it was asked
// for by. A failed fetch, or a reply without a pack, leaves the pack on screen and its keys
// as they were, so the next save cannot write the one level on screen over the pack that
// was asked for; the load panel says that the pack was not loaded.
void GameEditor::load() {
    const BuildingInto building(self<GameEditor>());
    const auto wanted = requestedLevelSet ? requestedLevelSet : currentLevelSet;
    requestedLevelSet = nullptr;
    if (!loadReq || loadReq->failed) return loadFailed("The level pack could not be fetched");
    std::shared_ptr<LevelSet> fetched;
    for (const auto line : core::split(loadReq->data, "\n")) {
        const auto setting = getSetting(std::string(line));
        if (setting[0] == "data") {
            if (auto pack = LevelSet::fromText(tools::Base64::decompress(setting[1]))) fetched = std::move(pack);
        } else if (setting[0] == "name" && fetched) {
            fetched->name = setting[1];
        }
    }
    if (!fetched || !wanted) return loadFailed("The reply held no level pack");
    fetched->publicKey = wanted->publicKey;
    fetched->privateKey = wanted->privateKey;
    currentLevelSet = fetched;
    changeLevel(0, false);
    showLevelCaption();
    loaded = true;
    if (loadPanel) loadPanel->done();
}

void GameEditor::loadFailed(const std::string& why) {
    CORE_TRACE("level pack not loaded: " + why);
    if (loadPanel) loadPanel->failed(why);
}

std::string GameEditor::trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// (key, value) of a "key = value" line: both trimmed of spaces; the value loses everything
// up to its first double quote and then its last character, so a quoted value comes out
// without its quotes.
std::vector<std::string> GameEditor::getSetting(const std::string& line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return {"", ""};
    std::string value = trim(line.substr(equals + 1));
    const auto quote = value.find('"');
    if (quote != std::string::npos) value.erase(0, quote + 1);
    if (!value.empty()) value.pop_back();
    return {trim(line.substr(0, equals)), value};
}

void GameEditor::dosave(const std::string& name) {
    storeLevel();
    if (!name.empty()) currentLevelSet->name = name;
    const std::string data = tools::Base64::compress(currentLevelSet->encode());
    const tools::Net::Fields fields = {{"name", currentLevelSet->name}, {"data", data}, {"metadata", ""}};
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    if (alreadySavedLevel()) {
        tools::Net::postURL(
            templates::DataSave::setAddress(currentLevelSet->publicKey, currentLevelSet->privateKey), fields,
            [weak](const std::string& reply) {
                if (auto editor = weak.lock()) editor->postURLCallback(reply);
            },
            [weak](const std::string&) {
                if (auto editor = weak.lock()) editor->storeFailed();
            });
        return;
    }
    if (saveButton) saveButton->button->disable();
    gds = templates::DataSave::save("level", fields, [weak](const Keys& keys) {
        if (auto editor = weak.lock()) editor->doneCallback(keys);
    });
}

bool GameEditor::alreadySavedLevel() const { return currentLevelSet && !currentLevelSet->privateKey.empty(); }

// A reply that does not say the pack was stored is a failed store, whatever its status.
void GameEditor::postURLCallback(const std::string& reply) {
    if (!templates::DataSave::stored(reply)) return storeFailed();
    const BuildingInto building(self<GameEditor>());
    if (savePanel) savePanel->done(currentLevelSet->publicKey);
}

void GameEditor::storeFailed() {
    const BuildingInto building(self<GameEditor>());
    CORE_TRACE("the level pack was not stored");
    if (savePanel) savePanel->done(currentLevelSet->publicKey, false);
}

// Null keys: the pack was not stored, and keeps the keys it had.
void GameEditor::doneCallback(const Keys& keys) {
    const BuildingInto building(self<GameEditor>());
    if (keys && keys->size() >= 2) {
        currentLevelSet->publicKey = (*keys)[0];
        currentLevelSet->privateKey = (*keys)[1];
    }
    if (savePanel) savePanel->done(currentLevelSet->publicKey, keys != nullptr);
}

}  // namespace qor::editor
