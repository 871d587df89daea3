#include "base/QuestLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/QuestGuideMapView.h"
#include "base/WorldData.h"
#include "core/ClassInfo.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/DockLocationDefinition.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace base {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

std::shared_ptr<definitions::character::PlayerDefinition> runningPlayer() {
    const auto world = WorldData::_singleton;
    return world ? world->player : nullptr;
}

// The galaxy map, when it is the scene being updated.
const qor::game::Scene* galaxyBeingUpdated() {
    const auto* scene = qor::Machine::currentlyUpdatingScene.get();
    return QuestGuideMapView::installed().isMap(scene) ? scene : nullptr;
}

// A bar patron in port; its arrow stands beside it, pointing down at it.
bool isBarPatron(const Entity& e) {
    static const core::ClassInfo* const barItem = core::Registry::find("panels.BarItem");
    return barItem && e.getClass().isA(*barItem);
}

std::shared_ptr<Entity> makeScreenEntity(const std::string& image, double x, double y) {
    auto e = Entity::create();
    e->setLayerByName(QuestLogic::LAYER);
    e->setIsScreenCoordinates(true);
    if (!image.empty()) e->setImage(Resources::getImage(image));
    e->position->x = x;
    e->position->y = y;
    e->setHandleX(-1);
    e->setHandleY(-1);
    return e;
}

}  // namespace

std::shared_ptr<QuestLogic> QuestLogic::create() { return std::make_shared<QuestLogic>(); }

int QuestLogic::escapePodDock(int worldNumber) {
    static constexpr std::array<int, 4> DOCKS = {3, 1002, 2005, 3005};
    return worldNumber >= 1 && worldNumber <= 4 ? DOCKS[static_cast<std::size_t>(worldNumber - 1)] : 0;
}

QuestLogic::Stage QuestLogic::currentStage() const {
    const auto player = runningPlayer();
    const auto quest = player ? player->activeQuest() : nullptr;
    if (!quest || quest->stage < 0 || static_cast<std::size_t>(quest->stage) >= quest->stages.size()) return nullptr;
    return quest->stages[static_cast<std::size_t>(quest->stage)];
}

// The stage's one mark if it still stands, else those of its list that still stand.
void QuestLogic::collectMarks(const definitions::quest::QuestStage& stage, std::vector<EntityPtr>& marks) {
    if (auto one = stage.markerEntity.lock()) {
        marks.push_back(std::move(one));
        return;
    }
    if (!stage.markerEntities) return;
    for (const auto& mark : *stage.markerEntities)
        if (auto entity = mark.lock()) marks.push_back(std::move(entity));
}

void QuestLogic::update() {
    const auto player = runningPlayer();
    if (player) player->update();
    const auto stage = currentStage();
    auto markers = std::make_shared<std::vector<EntityPtr>>();
    updateHelpBox(stage);
    updateTimeDisplay(stage);
    if (stage) collectMarks(*stage, *markers);
    if (auto pod = escapePodMarkers()) markers = pod;
    if (pointers && pointers->size() != markers->size()) removePointers();
    if (pointerStage != stage) removePointers();
    if (markers->empty()) return;
    if (!pointers || pointers->empty()) {
        createPointers(markers, stage);
        return;
    }
    for (std::size_t i = 0; i < markers->size(); ++i) followMarker(*(*pointers)[i], *(*markers)[i]);
}

// While the player flies an escape pod in one of the first systems: the planet with that
// system's shipyard, and the help text that sends the player there.
QuestLogic::Entities QuestLogic::escapePodMarkers() {
    const auto player = runningPlayer();
    if (!player || player->ships.empty() || !player->ships.front()) return nullptr;
    if (!player->ships.front()->getClass().isA(definitions::ship::ShipDefinitionEscape::staticClass())) return nullptr;
    const auto* scene = galaxyBeingUpdated();
    const QuestGuideMapView& map = QuestGuideMapView::installed();
    if (!scene || !map.showsSolarSystem(*scene)) return nullptr;
    auto planet = map.planetOfDock(*scene, escapePodDock(map.systemShown(*scene)));
    if (!planet) return nullptr;
    setHelpboxToPurchaseShip();
    return std::make_shared<std::vector<EntityPtr>>(1, std::move(planet));
}

void QuestLogic::removePointers() {
    if (pointers)
        for (const auto& p : *pointers) p->remove();
    pointers = std::make_shared<std::vector<EntityPtr>>();
}

void QuestLogic::createPointers(const Entities& markers, const Stage& stage) {
    const auto player = runningPlayer();
    const auto quest = player ? player->activeQuest() : nullptr;
    const auto frames = Resources::getImageArray(quest && quest->mainQuest ? MAIN_POINTER : SIDE_POINTER);
    pointers = std::make_shared<std::vector<EntityPtr>>();
    for (const auto& marker : *markers) {
        auto pointer = Entity::create();
        pointer->setIsScreenCoordinates(marker->getIsScreenCoordinates());
        pointer->setLayerByName(LAYER);
        if (frames && !frames->empty()) pointer->getHelper()->animate(frames);
        pointers->push_back(pointer);
    }
    pointerStage = stage;
}

void QuestLogic::followMarker(Entity& pointer, Entity& marker) {
    pointer.position->x = marker.position->x;
    pointer.position->y = marker.position->y;
    if (isBarPatron(marker)) {
        pointer.position->x += BAR_PATRON_OFFSET;
        pointer.rotation = -90;
    }
    pointer.setIsScreenCoordinates(marker.getIsScreenCoordinates());
    pointer.updateDespitePaused = true;
    if (marker.position->x < HIDDEN_MARKER_X) pointer.hide();
    else pointer.show();
    if (!marker.getIsScreenCoordinates()) {
        clampToScreen(pointer, marker);
        keepOffHelpBox(pointer, marker);
    }
    if (helpBox && &marker == helpBox.get()) {
        // Right of the text, clear of the lines of what the step waits on under the first, and
        // a gap clear of the last word: turned, the arrow's height lies along the line.
        pointer.rotation = 90;
        pointer.position->x = helpBox->position->x + helpTextRight() + HELP_BOX_POINTER_GAP + pointer.getHeight() / 2;
        pointer.position->y += helpBox->getHeight() / 2;
    }
}

// Where the help box's text ends, from the box's left edge; without text, the box's picture.
double QuestLogic::helpTextRight() const {
    if (!helpBoxLines || helpBoxLines->empty()) return helpBox->getWidth();
    return helpBoxLines->front()->childOffsetX + widestHelpLine();
}

// An arrow whose marker is out of view waits just inside the nearest edge, turned towards it.
void QuestLogic::clampToScreen(Entity& pointer, const Entity& marker) {
    const auto scene = pointer.getScene();
    const double cameraX = scene && scene->view ? scene->view->camera->x : 0;
    const double cameraY = scene && scene->view ? scene->view->camera->y : 0;
    const double w = qor::Config::gameWindowWidth;
    const double h = qor::Config::gameWindowHeight;
    double sx = pointer.position->x - cameraX;
    double sy = pointer.position->y - cameraY;
    bool offScreen = false;
    const auto clamp = [&offScreen](double& v, bool below, double limit) {
        if (below ? v < limit : v > limit) {
            v = limit;
            offScreen = true;
        }
    };
    clamp(sx, true, EDGE_MARGIN);
    clamp(sx, false, w - EDGE_MARGIN);
    clamp(sy, true, EDGE_MARGIN);
    clamp(sy, false, h - EDGE_MARGIN);
    if (sx < KEEP_OUT_X && sy > h - KEEP_OUT_HEIGHT) sx = KEEP_OUT_X;
    pointer.position->x = sx + cameraX;
    pointer.position->y = sy + cameraY;
    const double angle = std::atan2(marker.position->y - pointer.position->y, marker.position->x - pointer.position->x) *
                         180 / std::numbers::pi;
    pointer.rotation = offScreen ? angle - 90 : 0;
}

// A marker under the help box (a place at the top-left of the view) has its arrow just below
// the box's plate, turned towards it, rather than over the box's words.
void QuestLogic::keepOffHelpBox(Entity& pointer, const Entity& marker) const {
    if (!helpBox || !helpPlate || helpBox->position->y < 0) return;
    const auto scene = pointer.getScene();
    const double cameraX = scene && scene->view ? scene->view->camera->x : 0;
    const double cameraY = scene && scene->view ? scene->view->camera->y : 0;
    const double half = std::max(pointer.getWidth(), pointer.getHeight()) / 2;
    const double left = helpBox->position->x + helpPlate->childOffsetX;
    const double top = helpBox->position->y + helpPlate->childOffsetY;
    const double right = left + PLATE_SIZE * helpPlate->scaleX, bottom = top + PLATE_SIZE * helpPlate->scaleY;
    const double sx = pointer.position->x - cameraX, sy = pointer.position->y - cameraY;
    if (sx + half <= left || sx - half >= right || sy + half <= top || sy - half >= bottom) return;
    pointer.position->y = bottom + half + cameraY;
    pointer.rotation = std::atan2(marker.position->y - pointer.position->y, marker.position->x - pointer.position->x) *
                           180 / std::numbers::pi -
                       90;
}

double QuestLogic::widestHelpLine() const {
    double widest = 0;
    for (const auto& line : *helpBoxLines) widest = std::max(widest, line->getWidth());
    return widest;
}

void QuestLogic::makeHelpBox() { helpBox = makeScreenEntity(HELP_BOX_IMAGE, HELP_BOX_X, HELP_BOX_Y); }

void QuestLogic::updateHelpBox(const Stage& stage) {
    if (!galaxyBeingUpdated()) return;
    if (!stage) {
        if (helpBox) helpBox->position->y = HELP_BOX_HIDDEN_Y;
        return;
    }
    // A stage with nothing of its own to point at points at its instruction.
    if (stage->markerEntity.expired() && !stage->markerEntities) stage->markerEntity = helpBox;
    if (!helpBox) {
        makeHelpBox();
        return;
    }
    const bool hidden = stage->description.empty() || stage->description == MISSION_COMPLETE;
    helpBox->position->y = hidden ? HELP_BOX_HIDDEN_Y : HELP_BOX_Y;
    helpBox->setAlpha(1);
    if (helpBoxLines)
        for (const auto& line : *helpBoxLines) line->setAlpha(helpBox->alpha);
    if (helpPlate) helpPlate->setAlpha(helpBox->alpha * PLATE_ALPHA);
    auto waits = waitsOf(stage);
    if (helpBoxText != stage->description || waits != shownWaits) {
        helpBoxText = stage->description;
        shownWaits = std::move(waits);
        layOutHelpText();
    }
}

// Asked every tick: the waits are numbers, and their words are made only when they change.
QuestLogic::Waits QuestLogic::waitsOf(const Stage& stage) {
    const auto player = runningPlayer();
    if (!player || !stage) return {};
    Waits waits{stage->waitsOn(*player), {}};
    for (const auto& quest : player->quests)
        if (quest && quest->mainQuest) {
            waits[1] = StepWait::behind(quest, *player);
            break;
        }
    return waits;
}

void QuestLogic::setHelpboxToPurchaseShip() {
    if (!helpBox) makeHelpBox();
    helpBox->position->x = HELP_BOX_X;
    helpBox->position->y = HELP_BOX_Y;
    helpBox->setHandleX(-1);
    helpBox->setHandleY(-1);
    helpBox->setAlpha(1);
    helpBoxText = PURCHASE_SHIP;
    shownWaits = {};
    layOutHelpText();
}

// The help text in white lines to the right of the box's picture, what the step waits on
// below it in lines of their own; old lines go first.
void QuestLogic::layOutHelpText() {
    if (helpBoxLines)
        for (const auto& line : *helpBoxLines) line->remove();
    helpBoxLines = std::make_shared<std::vector<EntityPtr>>();
    addHelpLines(helpBoxText, TEXT_COLOUR);
    const auto player = runningPlayer();
    if (!player) return;
    // These lines only tell the player: their entities draw their animation phases aside,
    // so that what the tracker says leaves the seeded game's chances as they were.
    const core::RandomAside aside;
    for (const auto& wait : shownWaits)
        if (wait) addHelpLines(wait.text(*player), NOTE_COLOUR);
    fitHelpPlate();
}

// The words stand on a dark plate: what the map shows under the corner (a lane, a planet, a
// place's no-travel sign) is dimmed behind them instead of drawn through them.
void QuestLogic::fitHelpPlate() {
    if (!helpPlate) {
        // It only shows the words: it draws its animation phase aside.
        const core::RandomAside aside;
        helpPlate = Entity::create();
        helpPlate->setImage(qor::flash::display::Image::create(PLATE_SIZE, PLATE_SIZE, false, PLATE_COLOUR));
        helpPlate->setLayerByName(PLATE_LAYER);
        helpPlate->setIsScreenCoordinates(true);
        helpPlate->setHandleX(-1);
        helpPlate->setHandleY(-1);
        helpBox->addChild(helpPlate, -PLATE_MARGIN, -PLATE_MARGIN);
    }
    double bottom = helpBox->getHeight();
    if (helpBoxLines && !helpBoxLines->empty()) {
        const auto& last = *helpBoxLines->back();
        bottom = std::max(bottom, last.childOffsetY + last.getHeight());
    }
    helpPlate->scaleX = (helpTextRight() + 2 * PLATE_MARGIN) / PLATE_SIZE;
    helpPlate->scaleY = (bottom + 2 * PLATE_MARGIN) / PLATE_SIZE;
    helpPlate->setAlpha(helpBox->alpha * PLATE_ALPHA);
}

void QuestLogic::addHelpLines(const std::string& text, int colour) {
    const auto image = helpBox->getImage();
    const auto edges = image ? image->getPixelBoundaries() : std::vector<int>{};
    const double textX = (edges.size() > 1 ? edges[1] : 0) + TEXT_GAP;
    for (const auto& piece : qor::tools::HumanReadable::splitIntoPixelLines(text, " ", TEXT_WIDTH, TEXT_SIZE)) {
        auto line = Entity::create();
        line->getHelper()->setText(piece, TEXT_SIZE, colour);
        line->setHandleX(-1);
        line->setHandleY(-1);
        const int row = static_cast<int>(helpBoxLines->size());
        helpBox->addChild(line, textX, static_cast<double>(LINE_HEIGHT * row + LINE_TOP));
        line->setLayerByName(LAYER);
        line->setIsScreenCoordinates(true);
        helpBoxLines->push_back(line);
    }
}

void QuestLogic::updateTimeDisplay(const Stage& stage) {
    const std::string text = stage ? stage->getTimeDisplay() : "";
    if (text.empty()) {
        if (timeDisplay) timeDisplay->remove();
        timeDisplay = nullptr;
        return;
    }
    if (!timeDisplay) timeDisplay = makeScreenEntity("", TIME_X, TIME_Y);
    timeDisplay->getHelper()->setText(text, TEXT_SIZE, TEXT_COLOUR);
}

CORE_FIELDS(QuestLogic, pointers, pointerStage, helpBox, helpBoxText, helpBoxLines, helpBoxTicks, timeDisplay)

}  // namespace base
