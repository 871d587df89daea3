/*
 * Runs the level editor as a scene: an update steps the open panels, reads buttons and keys,
 * tracks dragged entities, pans the view and then lets EditorTools act. An entity dragged off the
 * sidebar changes from screen to level coordinates when dropped on the level and joins
 * placedEntities; one dropped on the sidebar is removed. While a panel is open, drags are dormant
 * and level keys, panning and tools rest. Config's window size is switched to the editor's on
 * construction and back on cancel.
 */
#include "qor/editor/GameEditor.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/editor/EditorTools.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/Radar.h"
#include "qor/flash/display/Container.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"
#include "qor/tools/GUILayer.h"
#include "qor/tools/Mouse.h"

namespace qor::editor {

using game::Entity;

// Static, and refilled by each construct, so editors share the latest list.
std::vector<std::string> GameEditor::classes;
std::shared_ptr<tools::SafeRequest> GameEditor::loadReq;

void GameEditor::reset() {
    classes.clear();
    loadReq = nullptr;
}
CORE_RESET(GameEditor::reset);

namespace {

tools::Mouse& mouse() { return *InputManager::mouse; }

}  // namespace

std::shared_ptr<GameEditor> GameEditor::create() {
    auto editor = std::make_shared<GameEditor>();
    editor->construct();
    return editor;
}

void GameEditor::construct() {
    // Set before Scene::construct, so that whatever it builds sees the editor's window size.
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

// ---------------------------------------------------------------- the tick

void GameEditor::update() {
    Scene::update();
    runEditorSteps();
    // Polled: drags wake on the first update that finds no panel open.
    if (dragsDormant_ && !panelOpen()) setDragDormant(false);
    showSidebarPage();
    readButtons();
    // Asked again, because readButtons may just have pushed a panel.
    if (!panelOpen()) readLevelKeys();
    if (objectsNext && objectsNext->button->mHit()) objectsPage = std::min(objectsPage + 1, objectsHighestPage);
    else if (objectsLast && objectsLast->button->mHit()) objectsPage = std::max(objectsPage - 1, 0);
    fitDraggedToWhereTheyAre();
    // Freed entities go before the test button can store the level.
    placedEntities.removeIf([](const Entity::Ptr& e) { return e->freeMe; });
    if (testButton && testButton->button->mHit()) {
        // Stored while placedEntities is still full. The return keeps panning and tools from
        // running on in a scene that has been popped.
        storeLevel();
        popScene();
        placedEntities.clear();
        return;
    }
    if (shouldScroll()) scroll();
    // Runs after panning, so a paste in this tick lands relative to the moved camera.
    editorTools->update();
    levelEdgeDisplay->update();
}

// The minimap, its icons, the open panels and their chooser, each once.
void GameEditor::runEditorSteps() {
    for (const auto& list : editorStepped_) {
        list->walk(
            [](const Entity::Ptr& e) {
                // An entity removed earlier in the walk may still be met here.
                if (!e->_removed) e->editorUpdate();
            },
            core::WalkEnd::AtStart);
    }
}

void GameEditor::pushPanel(core::Dynamic (GameEditor::*maker)()) {
    setDragDormant(true);
    // A weak link, so that a waiting maker does not keep the editor alive; once the editor is gone
    // the maker yields an empty value.
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    guiLayer->push([weak, maker] {
        const auto editor = weak.lock();
        return editor ? ((*editor).*maker)() : core::Dynamic();
    });
}

void GameEditor::readButtons() {
    if (cancelButton && cancelButton->button->mHit()) {
        // Undoes the size change made in construct.
        Config::windowWidth = Config::gameWindowWidth;
        Config::windowHeight = Config::gameWindowHeight;
        popScene();
    }
    if (saveButton && saveButton->button->mHit()) pushPanel(&GameEditor::getSavePanel);
    if (loadButton && loadButton->button->mHit()) pushPanel(&GameEditor::getLoadPanel);
}

void GameEditor::readLevelKeys() {
    // The else chain lets only one of these act per update: next level first, then previous, then
    // the info panel.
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
            // Dividing by its own magnitude leaves only the sign: -0.4 becomes -1. A scale of 0 is
            // left alone, as it has no sign to keep.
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
    // indexOf gives size() for an entity that is not listed, so none is listed twice.
    if (dragged_.indexOf(e) == dragged_.size()) dragged_.push_back(e);
}

void GameEditor::handleDragEnd(const Entity::Ptr& e) {
    if (!e) return;
    dragged_.remove(e);
    e->setToDefaultLayer();
    // The flag marks an entity taken from the sidebar. It is cleared and addPanelObjects runs
    // wherever the entity lands; only then is the drop place judged.
    if (e->vars->get(kSidebar).asBool()) {
        e->vars->set(kSidebar, false);
        addPanelObjects();
        if (placedOnSidebar(*e)) {
            e->remove();
            return;
        }
        e->setIsScreenCoordinates(false);
        // From screen to level: at screen x 300 with the camera at 1000 the entity ends up at
        // 1300. adjustSceneSize below needs this final position.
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
    // An edge moves only when the entity's box reaches past it, and stops at the level's limit. At
    // x 790 and 50 wide the box ends at 815, so a right edge of 800 becomes 815 if rightEdgeMax
    // allows.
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
    // Remembered so that update wakes the drags once and not on every tick.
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
    // Once a pan has begun, the sidebar and the modifier keys no longer matter: scroll has to run
    // to notice the release.
    if (mouseDown) return true;
    const Key& keys = *InputManager::keyboard;
    return mouse().x < Config::windowWidth - kSidebarWidth && mouse().getClick() && !keys.isDown(Key::CONTROL) &&
           !keys.isDown(Key::SHIFT);
}

// Like a joystick: the view pans by the pointer's distance from where the button went down.
void GameEditor::scroll() {
    if (!mouseDown) {
        // The first call only sets the anchor, so nothing moves until the next one.
        mouseDown = true;
        mouseDownX = mouse().x;
        mouseDownY = mouse().y;
        return;
    }
    if (!mouse().down) {
        mouseDown = false;
        return;
    }
    // Resets the anchor before the pan below is worked out from it.
    for (const auto& e : dragged_) scrollWhileDragging(*e);
    tools::Point& cam = *view->camera;
    // A pointer 100 pixels right of the anchor at a speed of 0.05 pans 5 units per update.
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
    // In a window 1000 wide a pointer at 900 is 400 from the middle, more than 300, so the anchor
    // is 800 and the view pans by 100 times scrollSpeed. At 790 the anchor is the pointer itself
    // and nothing pans sideways.
    if (std::fabs(x - W / 2) > 0.3 * W) mouseDownX = core::toInt32(x < W / 2 ? 0.2 * W : 0.8 * W);
    else mouseDownX = x;
    if (std::fabs(y - H / 2) > 0.3 * H) mouseDownY = core::toInt32(y < H / 2 ? 0.2 * H : 0.8 * H);
    else mouseDownY = y;
}

// ---------------------------------------------------------------- the editable area

double GameEditor::getLeftEdge() const { return std::min<double>(getCurrentLevel()->leftEdge, view->camera->x); }

double GameEditor::getRightEdge() const {
    // Covers both level and view: a level ending at 800, seen from camera x 300 in a window 1000
    // wide, gives 1300. There must be a current level.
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
    // Keyed by the sprite's address, so that a drawn sprite finds its entity without a search
    // through the list.
    for (const auto& e : placedEntities) bySprite.emplace(e->transformedDisplayObject.get(), e);
    std::vector<Entity::Ptr> ordered;
    ordered.reserve(placedEntities.size());
    const auto& layers = entities->layers;  // the top layer first
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (const auto& sprite : (*layer)->displayContainer->children) {
            // Sprites that belong to no placed entity are passed over.
            const auto found = bySprite.find(sprite.get());
            if (found != bySprite.end()) ordered.push_back(found->second);
        }
    }
    placedEntities = std::move(ordered);
}

CORE_REGISTER(GameEditor) {
    b.method("handleDragStart", &GameEditor::handleDragStart);
    b.method("handleDragEnd", &GameEditor::handleDragEnd);
}

}  // namespace qor::editor
