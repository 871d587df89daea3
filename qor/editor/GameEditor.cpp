#include "qor/editor/GameEditor.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/EditorTools.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/editor/LevelInfoPanel.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/Panel.h"
#include "qor/editor/PanelLoad.h"
#include "qor/editor/PanelSave.h"
#include "qor/editor/PanelSaveDone.h"
#include "qor/editor/Radar.h"
#include "qor/editor/RadarEntity.h"
#include "qor/flash/display/Container.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/templates/DataSave.h"
#include "qor/templates/LoggedIn.h"
#include "qor/templates/MultiChoice.h"
#include "qor/tools/Base64.h"
#include "qor/tools/GUILayer.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"

namespace qor::editor {

using game::Entity;
using resource::Resources;

std::vector<std::string> GameEditor::classes;
std::shared_ptr<tools::SafeRequest> GameEditor::loadReq;

void GameEditor::reset() {
    classes.clear();
    loadReq = nullptr;
}
CORE_RESET(GameEditor::reset);

namespace {

constexpr int kSidebarWidth = 150;
constexpr int kSidebarCell = 64;
constexpr double kSidebarBox = 52;  // a sidebar object fits a box this size
constexpr const char* kSidebar = "sidebar";
constexpr const char* kPanelPage = "panelPage";

tools::Mouse& mouse() { return *InputManager::mouse; }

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

std::shared_ptr<GameEditor> GameEditor::create() {
    auto editor = std::make_shared<GameEditor>();
    editor->construct();
    return editor;
}

void GameEditor::construct() {
    Config::windowWidth = Config::editorWindowWidth;
    Config::windowHeight = Config::editorWindowHeight;
    Scene::construct();
    classes = placeableClasses ? *placeableClasses : std::vector<std::string>{};
    guiLayer = std::make_shared<tools::GUILayer>();
    panelObjects.clear();
    placedEntities.clear();
    frontLayer = getLayer("GUI");
    levelIndex = 0;
    currentLevelSet = LevelSet::create();
    setCurrentLevel(Level::create());
    objectsPage = objectsHighestPage = 0;
    mouseDown = false;
    mouseDownX = mouseDownY = 0;
    scrollSpeed = 0.05;
    loaded = false;
    levelEdgeDisplay = LevelEdgeDisplay::create(self<GameEditor>());
}

int GameEditor::editorLimitBottom() { return Config::gameWindowHeight; }

// ---------------------------------------------------------------- set-up

void GameEditor::initialise() {
    // Built once; a host that set the pack up through switchToEditor before pushing the
    // editor gets its level placed again.
    if (built_) {
        setupLevel(getCurrentLevel());
        showLevelCaption();
        return;
    }
    built_ = true;
    templates::LoggedIn::initialise();
    view->camera->setValues(0, Config::gameWindowHeight - Config::editorWindowHeight);
    makeCaption();
    makeSidePanel();
    makeBackdrop();
    editorTools = EditorTools::create(self<GameEditor>());
    setupRadar();
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    guiLayer->push([weak] { return weak.lock() ? weak.lock()->buttonSetup() : core::Dynamic(); });
    addPanelObjects();
    loggedIn = std::make_shared<templates::LoggedIn>();
    editorStepped_ = {entities->every<Radar>(), entities->every<RadarEntity>(), entities->every<Panel>(),
                      entities->every<templates::MultiChoice>()};
    setupLevel(getCurrentLevel());
}

void GameEditor::makeCaption() {
    levelDisplay = Entity::create();
    levelDisplay->setLayer(frontLayer);
    levelDisplay->setIsScreenCoordinates(true);
    levelDisplay->position->setValues(Config::windowWidth / 2.0 + 110, 50);
    showLevelCaption();
}

// The strip's right edge on the window's; its picture is drawn the window's full height,
// as the image utility hands a stretched picture back unstretched.
void GameEditor::makeSidePanel() {
    const double H = Config::windowHeight;
    sidePanel = Entity::create();
    sidePanel->setImage(Resources::getImage("EditorPanel.png"));
    const double width = sidePanel->getWidth(), height = sidePanel->getHeight();
    sidePanel->position->setValues(Config::windowWidth - width / 2, H / 2);
    sidePanel->setIsScreenCoordinates(true);
    sidePanel->setLayer(frontLayer);
    sidePanel->setImage(tools::ImageManager::scale9(sidePanel->getImage(), core::toInt32(width / 2),
                                                    core::toInt32(height / 2) - 1, 1, height > 0 ? H / height : 1));
}

void GameEditor::makeBackdrop() {
    const int W = Config::windowWidth, H = Config::windowHeight;
    auto backdrop = Entity::create();
    backdrop->setImage(tools::ImageManager::createLinearColourGradient(W, H, static_cast<int>(0xFF4F4FFFu),
                                                                       static_cast<int>(0xFFC0C0FFu)));
    backdrop->position->setValues(W / 2.0, H / 2.0);
    backdrop->setIsScreenCoordinates(true);
    backdrop->setLayerByName("Base");
}

void GameEditor::setupRadar() {
    radar = Radar::create(self<GameEditor>());
    radar->setLayer(getLayer("GUI"));
    radar->setIsScreenCoordinates(true);
    radar->initialise();
}

void GameEditor::showLevelCaption() {
    if (!levelDisplay) return;
    levelDisplay->getHelper()->setText("Level: " + core::intToText(levelIndex + 1), 28, static_cast<int>(0xFFFFFFFFu));
}

Entity::Ptr GameEditor::makeButton(const std::string& caption, double x, double y) {
    auto button = Entity::create();
    button->setLayer(frontLayer);
    button->setImage(Resources::getImage("button0006.png"));
    button->getHelper()->setupButton(caption, "", Config::buttonFontSize);
    button->position->setValues(x, y);
    return button;
}

// The eight buttons, in pairs on the sidebar strip below its objects. The interface-layer
// stack asks for the base layer again whenever a panel closes; it gets the same buttons.
core::Dynamic GameEditor::buttonSetup() {
    if (!cancelButton) {
        const double W = Config::windowWidth, H = Config::windowHeight;
        const double left = W - kSidebarWidth + 39, right = W - 39;
        objectsLast = makeButton("< Page", left, H - 125);
        objectsNext = makeButton("Page >", right, H - 125);
        saveButton = makeButton("Save", left, H - 90);
        loadButton = makeButton("Load", right, H - 90);
        testButton = makeButton("Test", left, H - 55);
        cancelButton = makeButton("Leave", right, H - 55);
        levelLast = makeButton("< Level", left, H - 20);
        levelNext = makeButton("Level >", right, H - 20);
    }
    core::Dynamic list = core::Dynamic::newArray();
    for (const auto& button :
         {cancelButton, saveButton, loadButton, testButton, levelNext, levelLast, objectsNext, objectsLast})
        list.push(core::Dynamic(button));
    return list;
}

// ---------------------------------------------------------------- the sidebar

int GameEditor::objectsPerPage() const {
    return std::max(1, core::toInt32((2.0 * Config::windowHeight - 500) / kSidebarCell));
}

double GameEditor::panelX(int i) const { return Config::windowWidth + kSidebarCell * (i % 2) - 106; }

double GameEditor::panelY(int i) const {
    const int j = i % objectsPerPage();
    return 170 + kSidebarCell * ((j - j % 2) / 2);
}

double GameEditor::fitSize(const Entity& e) const {
    const double m = std::max(e.getWidth(), e.getHeight());
    return m < kSidebarBox ? 1 : kSidebarBox / m;
}

void GameEditor::makeDraggable(Entity& e) {
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    auto drag = plugins::Draggable::create(
        [weak](const Entity::Ptr& dragged) {
            if (auto editor = weak.lock()) editor->handleDragStart(dragged);
        },
        [weak](const Entity::Ptr& dragged) {
            if (auto editor = weak.lock()) editor->handleDragEnd(dragged);
        });
    drag->dormant = dragsDormant_;
    e.addPlugin(drag);
}

// Fills every slot whose object has left the sidebar with a fresh object of its class; a
// class the registry cannot make as an entity keeps an empty slot.
void GameEditor::addPanelObjects() {
    if (panelObjects.size() < classes.size()) panelObjects.resize(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const auto& slot = panelObjects[i];
        if (slot && slot->vars->get(kSidebar).asBool()) continue;
        auto e = std::dynamic_pointer_cast<Entity>(core::Registry::make(classes[i]));
        if (!e) {
            if (!slot)
                CORE_TRACE("the sidebar leaves out " + classes[i] + ": the registry cannot make it as an entity");
            continue;
        }
        const int index = static_cast<int>(i);
        e->setLayer(frontLayer);
        e->setIsScreenCoordinates(true);
        e->position->setValues(panelX(index), panelY(index));
        e->scaleX = e->scaleY = fitSize(*e);
        e->vars->set(kSidebar, true);
        makeDraggable(*e);
        const int page = index / objectsPerPage();
        e->vars->set(kPanelPage, page);
        objectsHighestPage = std::max(objectsHighestPage, page);
        panelObjects[i] = e;
    }
}

bool GameEditor::isOnSidebar(const Entity::Ptr& e) const {
    return e && std::find(panelObjects.begin(), panelObjects.end(), e) != panelObjects.end();
}

bool GameEditor::placedOnSidebar(Entity& e) const {
    return e.getGlobalX() - view->camera->x > Config::windowWidth - kSidebarWidth;
}

void GameEditor::showSidebarPage() {
    const int perPage = objectsPerPage();
    for (std::size_t i = 0; i < panelObjects.size(); ++i) {
        const auto& e = panelObjects[i];
        if (!e) continue;
        if (static_cast<int>(i) / perPage == objectsPage) e->show();
        else e->hide();
    }
}

// ---------------------------------------------------------------- the tick

void GameEditor::update() {
    Scene::update();
    runEditorSteps();
    if (dragsDormant_ && !panelOpen()) setDragDormant(false);
    showSidebarPage();
    readButtons();
    if (!panelOpen()) readLevelKeys();
    if (objectsNext && objectsNext->button->mHit()) objectsPage = std::min(objectsPage + 1, objectsHighestPage);
    else if (objectsLast && objectsLast->button->mHit()) objectsPage = std::max(objectsPage - 1, 0);
    fitDraggedToWhereTheyAre();
    placedEntities.removeIf([](const Entity::Ptr& e) { return e->freeMe; });
    if (testButton && testButton->button->mHit()) {
        storeLevel();
        popScene();
        placedEntities.clear();
        return;
    }
    if (shouldScroll()) scroll();
    editorTools->update();
    levelEdgeDisplay->update();
}

// The minimap, its icons, the open panels and their chooser, each once.
void GameEditor::runEditorSteps() {
    for (const auto& list : editorStepped_) {
        list->walk(
            [](const Entity::Ptr& e) {
                if (!e->_removed) e->editorUpdate();
            },
            core::WalkEnd::AtStart);
    }
}

void GameEditor::pushPanel(core::Dynamic (GameEditor::*maker)()) {
    setDragDormant(true);
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    guiLayer->push([weak, maker] {
        const auto editor = weak.lock();
        return editor ? ((*editor).*maker)() : core::Dynamic();
    });
}

void GameEditor::readButtons() {
    if (cancelButton && cancelButton->button->mHit()) {
        Config::windowWidth = Config::gameWindowWidth;
        Config::windowHeight = Config::gameWindowHeight;
        popScene();
    }
    if (saveButton && saveButton->button->mHit()) pushPanel(&GameEditor::getSavePanel);
    if (loadButton && loadButton->button->mHit()) pushPanel(&GameEditor::getLoadPanel);
}

void GameEditor::readLevelKeys() {
    const Key& keys = *InputManager::keyboard;
    if (keys.isHit(187) || (levelNext && levelNext->button->mHit())) {
        changeLevel(levelIndex + 1);
        showLevelCaption();
    } else if (keys.isHit(189) || (levelLast && levelLast->button->mHit())) {
        changeLevel(levelIndex - 1);
        showLevelCaption();
    } else if (keys.isHit('I')) {
        pushPanel(&GameEditor::getInfoPanel);
    }
}

// Over the sidebar strip a dragged entity shrinks to its sidebar size; over the level it
// has its full size, keeping a mirror flip.
void GameEditor::fitDraggedToWhereTheyAre() {
    dragged_.removeIf([](const Entity::Ptr& e) { return e->_removed || !e->getHelper()->isDragging(); });
    for (const auto& e : dragged_) {
        if (placedOnSidebar(*e)) {
            e->scaleX = e->scaleY = fitSize(*e);
        } else {
            if (e->scaleX != 0) e->scaleX /= std::fabs(e->scaleX);
            if (e->scaleY != 0) e->scaleY /= std::fabs(e->scaleY);
        }
    }
}

void GameEditor::preRender() {
    Scene::preRender();
    for (const auto& e : panelObjects)
        if (e) e->preRender();
}

bool GameEditor::panelOpen() const { return guiLayer && guiLayer->children.size() > 1; }

// ---------------------------------------------------------------- dragging

void GameEditor::handleDragStart(const Entity::Ptr& e) {
    if (!e) return;
    if (radar) radar->addToRadar(e);
    e->setLayer(frontLayer);
    if (dragged_.indexOf(e) == dragged_.size()) dragged_.push_back(e);
}

void GameEditor::handleDragEnd(const Entity::Ptr& e) {
    if (!e) return;
    dragged_.remove(e);
    e->setToDefaultLayer();
    if (e->vars->get(kSidebar).asBool()) {
        e->vars->set(kSidebar, false);
        addPanelObjects();
        if (placedOnSidebar(*e)) {
            e->remove();
            return;
        }
        e->setIsScreenCoordinates(false);
        e->position->x += view->camera->x;
        e->position->y += view->camera->y;
        placedEntities.push_back(e);
    } else if (placedOnSidebar(*e)) {
        // Dropped on the sidebar: deleted, and the level keeps no room for it.
        e->remove();
        placedEntities.remove(e);
        return;
    }
    adjustSceneSize(*e);
}

void GameEditor::adjustSceneSize(Entity& e) {
    const auto level = getCurrentLevel();
    if (!level) return;
    const double x = e.getGlobalX(), y = e.getGlobalY(), w = e.getWidth(), h = e.getHeight();
    const int halfW = core::toInt32(w / 2), halfH = core::toInt32(h / 2);
    if (x + w / 2 > level->rightEdge) {
        level->rightEdge = std::min(core::toInt32(x) + halfW, Level::rightEdgeMax);
        if (radar) radar->initialise();
    }
    if (x - w / 2 < level->leftEdge) {
        level->leftEdge = core::toInt32(x) - halfW;
        if (level->leftEdge < Level::leftEdgeMax) level->leftEdge = Level::leftEdgeMax;
        else if (radar) radar->initialise();
    }
    if (y + h / 2 > level->bottomEdge) {
        level->bottomEdge = std::min(core::toInt32(y) + halfH, Level::bottomEdgeMax());
        if (radar) radar->initialise();
    }
    if (y - h / 2 < level->topEdge) {
        level->topEdge = std::max(core::toInt32(y) - halfH, Level::topEdgeMax);
        if (radar) radar->initialise();
    }
}

void GameEditor::setDragDormant(bool dormant) {
    dragsDormant_ = dormant;
    const auto sleep = [dormant](const Entity::Ptr& e) {
        if (!e) return;
        for (const auto& p : e->plugins)
            if (const auto drag = std::dynamic_pointer_cast<plugins::Draggable>(p)) drag->dormant = dormant;
    };
    for (const auto& e : panelObjects) sleep(e);
    for (const auto& e : placedEntities) sleep(e);
}

// ---------------------------------------------------------------- panning

bool GameEditor::shouldScroll() {
    if (panelOpen()) return false;
    if (radar && radar->getHelper()->mOver()) return false;
    if (mouseDown) return true;
    const Key& keys = *InputManager::keyboard;
    return mouse().x < Config::windowWidth - kSidebarWidth && mouse().getClick() && !keys.isDown(Key::CONTROL) &&
           !keys.isDown(Key::SHIFT);
}

// Like a joystick: the view pans by the pointer's distance from where the button went down.
void GameEditor::scroll() {
    if (!mouseDown) {
        mouseDown = true;
        mouseDownX = mouse().x;
        mouseDownY = mouse().y;
        return;
    }
    if (!mouse().down) {
        mouseDown = false;
        return;
    }
    for (const auto& e : dragged_) scrollWhileDragging(*e);
    tools::Point& cam = *view->camera;
    cam.x += (mouse().x - mouseDownX) * scrollSpeed;
    cam.y += (mouse().y - mouseDownY) * scrollSpeed;
    const double W = Config::windowWidth, H = Config::windowHeight;
    if (cam.x < editorLimitLeft) cam.x = editorLimitLeft;
    else if (cam.x + W > editorLimitRight) cam.x = editorLimitRight - W;
    if (cam.y < editorLimitTop) cam.y = editorLimitTop;
    else if (cam.y + H > editorLimitBottom()) cam.y = editorLimitBottom() - H;
    if (radar) radar->initialise();
}

// While something is dragged the view pans only near the window's borders: the anchor sits
// a fifth of the window in from the border the pointer is near.
void GameEditor::scrollWhileDragging(const Entity&) {
    const double W = Config::windowWidth, H = Config::windowHeight;
    const int x = mouse().x, y = mouse().y;
    if (std::fabs(x - W / 2) > 0.3 * W) mouseDownX = core::toInt32(x < W / 2 ? 0.2 * W : 0.8 * W);
    else mouseDownX = x;
    if (std::fabs(y - H / 2) > 0.3 * H) mouseDownY = core::toInt32(y < H / 2 ? 0.2 * H : 0.8 * H);
    else mouseDownY = y;
}

// ---------------------------------------------------------------- the editable area

double GameEditor::getLeftEdge() const { return std::min<double>(getCurrentLevel()->leftEdge, view->camera->x); }

double GameEditor::getRightEdge() const {
    return std::max<double>(getCurrentLevel()->rightEdge, view->camera->x + Config::windowWidth);
}

double GameEditor::getTopEdge() const { return std::min<double>(getCurrentLevel()->topEdge, view->camera->y); }

double GameEditor::getBottomEdge() const {
    return std::max<double>(getCurrentLevel()->bottomEdge, view->camera->y + Config::windowHeight);
}

// Back to front: the scene's layers bottom first, each layer's entities in the order their
// sprites are drawn. Placed entities on no layer of the scene drop out.
void GameEditor::orderPlacedEntitiesByDepth() {
    std::unordered_map<const flash::display::ScreenEntity*, Entity::Ptr> bySprite;
    bySprite.reserve(placedEntities.size());
    for (const auto& e : placedEntities) bySprite.emplace(e->transformedDisplayObject.get(), e);
    std::vector<Entity::Ptr> ordered;
    ordered.reserve(placedEntities.size());
    const auto& layers = entities->layers;  // the top layer first
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (const auto& sprite : (*layer)->displayContainer->children) {
            const auto found = bySprite.find(sprite.get());
            if (found != bySprite.end()) ordered.push_back(found->second);
        }
    }
    placedEntities = std::move(ordered);
}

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

CORE_REGISTER(GameEditor) {
    b.method("handleDragStart", &GameEditor::handleDragStart);
    b.method("handleDragEnd", &GameEditor::handleDragEnd);
}

}  // namespace qor::editor
