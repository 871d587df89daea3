// The editor's set-up: the caption, the sidebar strip with its placeable objects and
// buttons, the backdrop and the minimap.
#include "qor/editor/GameEditor.h"

#include <algorithm>

#include "core/Number.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/editor/EditorTools.h"
#include "qor/editor/Level.h"
#include "qor/editor/Panel.h"
#include "qor/editor/Radar.h"
#include "qor/editor/RadarEntity.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/Resources.h"
#include "qor/templates/LoggedIn.h"
#include "qor/templates/MultiChoice.h"
#include "qor/tools/GUILayer.h"
#include "qor/tools/ImageManager.h"

namespace qor::editor {

using game::Entity;
using resource::Resources;

namespace {

// Pitch of the sidebar grid in both directions; being 12 more than the box below, it keeps that
// much space between two neighbouring objects that fill their boxes.
constexpr int kSidebarCell = 64;
constexpr double kSidebarBox = 52;  // a sidebar object fits a box this size
constexpr const char* kPanelPage = "panelPage";

}  // namespace

// ---------------------------------------------------------------- set-up

void GameEditor::initialise() {
    // Built once; a host that set the pack up through switchToEditor before pushing the
    // editor gets its level placed again.
    if (built_) {
        // The screen is kept as it is: only the placed entities are removed and made again from
        // the current level's record, and the caption follows because levelIndex may have changed.
        setupLevel(getCurrentLevel());
        showLevelCaption();
        return;
    }
    built_ = true;
    templates::LoggedIn::initialise();
    // Lines the bottom of the editor's view up with the bottom of the game's: with a game window
    // 480 high and an editor window 600 high the camera starts at y -120, so the extra height lies
    // above the level.
    view->camera->setValues(0, Config::gameWindowHeight - Config::editorWindowHeight);
    makeCaption();
    makeSidePanel();
    makeBackdrop();
    editorTools = EditorTools::create(self<GameEditor>());
    setupRadar();
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    // The layer keeps this maker and calls it again later, so it holds the editor weakly; a strong
    // pointer would make the editor and its own guiLayer keep each other alive.
    guiLayer->push([weak] { return weak.lock() ? weak.lock()->buttonSetup() : core::Dynamic(); });
    addPanelObjects();
    loggedIn = std::make_shared<templates::LoggedIn>();
    editorStepped_ = {entities->every<Radar>(), entities->every<RadarEntity>(), entities->every<Panel>(),
                      entities->every<templates::MultiChoice>()};
    // Comes after setupRadar, because setupLevel enters each entity on the minimap only if radar
    // exists. The lists taken just above are live, so what is added from here on still gets its
    // editor step.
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
    // Measured before scale9 replaces the picture, since the position and the stretch both need
    // the original size. A picture 300 high in a window 600 high is stretched by 2; one without
    // height keeps the factor 1 instead of dividing by zero.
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
    // Screen coordinates keep the gradient filling the window while the camera pans over the
    // level.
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
    // There is no caption entity until makeCaption has run, and a pack can arrive or be set before
    // that. levelIndex counts from 0, so index 0 reads "Level: 1".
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
    // cancelButton stands for all eight: they are made together, so if it exists the others do
    // too. Making it anywhere else would leave the rest null.
    if (!cancelButton) {
        const double W = Config::windowWidth, H = Config::windowHeight;
        // Both columns sit 39 in from an edge of the strip: in a window 800 wide the strip starts
        // at 650 and the columns are at 689 and 761.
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
    // Two columns of cells in the window's height less 250: a height of 600 gives 700 / 64, cut to
    // 10 objects. At least 1, because panelY, addPanelObjects and showSidebarPage divide by the
    // result.
    return std::max(1, core::toInt32((2.0 * Config::windowHeight - 500) / kSidebarCell));
}

double GameEditor::panelX(int i) const { return Config::windowWidth + kSidebarCell * (i % 2) - 106; }

// The row restarts on each page and two neighbours share it. With 10 objects a page, index 13 is
// fourth on its page (j = 3), so it lies in the second row at 170 + 64 = 234, and panelX puts it
// in the right column.
double GameEditor::panelY(int i) const {
    const int j = i % objectsPerPage();
    return 170 + kSidebarCell * ((j - j % 2) / 2);
}

// Only ever shrinks: an object 104 wide and 40 high gets 0.5, while one smaller than the box keeps
// its size. An object with no size also gets 1, so nothing is divided by zero.
double GameEditor::fitSize(const Entity& e) const {
    const double m = std::max(e.getWidth(), e.getHeight());
    return m < kSidebarBox ? 1 : kSidebarBox / m;
}

// Serves sidebar objects and placed entities alike, so both report to the same two handlers. The
// entity owns the drag and the editor owns the entity, hence the weak pointer in the callbacks.
void GameEditor::makeDraggable(Entity& e) {
    std::weak_ptr<GameEditor> weak = self<GameEditor>();
    auto drag = plugins::Draggable::create(
        [weak](const Entity::Ptr& dragged) {
            if (auto editor = weak.lock()) editor->handleDragStart(dragged);
        },
        [weak](const Entity::Ptr& dragged) {
            if (auto editor = weak.lock()) editor->handleDragEnd(dragged);
        });
    // An entity made while dragging is suspended starts suspended too, like those already there.
    drag->dormant = dragsDormant_;
    e.addPlugin(drag);
}

// Fills every slot whose object has left the sidebar with a fresh object of its class; a
// class the registry cannot make as an entity keeps an empty slot.
void GameEditor::addPanelObjects() {
    // Sized before the loop, as slot refers into the vector and a resize would leave it dangling.
    // Slots keep the index of their class, which also fixes their cell and page.
    if (panelObjects.size() < classes.size()) panelObjects.resize(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const auto& slot = panelObjects[i];
        // The var, not the mere presence of an object, marks a slot as filled: once it is off, the
        // slot gets a new object and the old one is no longer held here.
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

// Goes by identity, not by position or the sidebar var: an object taken off the strip still counts
// until addPanelObjects refills its slot. Null is never on the sidebar.
bool GameEditor::isOnSidebar(const Entity::Ptr& e) const {
    return e && std::find(panelObjects.begin(), panelObjects.end(), e) != panelObjects.end();
}

// Taking off the camera's x turns a level position into a window position: in a window 800 wide
// with the camera at 1000, an entity at 1700 is at 700, past the strip's edge at 650. Its position
// decides, not its outline, and exactly 650 is still off the strip.
bool GameEditor::placedOnSidebar(Entity& e) const {
    return e.getGlobalX() - view->camera->x > Config::windowWidth - kSidebarWidth;
}

// Pages go by slot number, so a class without an object still takes up its place and the others do
// not move up. With 10 a page, page 1 shows slots 10 to 19.
void GameEditor::showSidebarPage() {
    const int perPage = objectsPerPage();
    for (std::size_t i = 0; i < panelObjects.size(); ++i) {
        const auto& e = panelObjects[i];
        if (!e) continue;
        if (static_cast<int>(i) / perPage == objectsPage) e->show();
        else e->hide();
    }
}

}  // namespace qor::editor
