#include "panels/GalaxyMapPanel.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/PromptMapView.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/InputManager.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityBounds.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"

namespace panels {

using qor::game::Entity;
using qor::tools::Point;

namespace {

constexpr int MAP_WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int GREY = static_cast<int>(0xFFAAAAAAu);
constexpr int LABEL_SIZE = 12;
constexpr double WINDOW_X = 146, WINDOW_Y = 42, WINDOW_W = 618, WINDOW_H = 486;
constexpr double CENTER_X = 455, CENTER_Y = 285;
constexpr double MAP_NAME_X = 300, NAME_Y = 120;
constexpr double SETTLED = 0.1;  // closer than this to its target the map stops gliding
constexpr const char* PLANET_KEY = "planeticon";
constexpr double GOAL_ALPHA = 0.45;  // a goal out of reach, dimmed

Entity::Ptr mark(const std::shared_ptr<qor::flash::display::Image>& image, const char* layer) {
    auto e = Entity::create();
    e->setIsScreenCoordinates(true);
    e->setImage(image);
    e->setLayerByName(layer);
    return e;
}

// The extent of the marks on the map, around the map's own place.
struct Bounds {
    bool any = false;
    double left = 0, right = 0, top = 0, bottom = 0;
    void take(const Entity& mark, double scaleX, double scaleY) {
        const double x = mark.childOffsetX * scaleX, y = mark.childOffsetY * scaleY;
        const double w = mark.getWidth() * std::abs(mark.scaleX) / 2, h = mark.getHeight() * std::abs(mark.scaleY) / 2;
        left = any ? std::min(left, x - w) : x - w;
        right = any ? std::max(right, x + w) : x + w;
        top = any ? std::min(top, y - h) : y - h;
        bottom = any ? std::max(bottom, y + h) : y + h;
        any = true;
    }
};

// The height of the picture's visible pixels, its transparent margins left out.
double visibleHeight(const std::shared_ptr<qor::flash::display::Image>& image) {
    if (!image) return 0;
    const auto bounds = image->getPixelBoundaries();
    return bounds.size() == 4 ? bounds[3] - bounds[2] : 0;
}

std::string systemName(int worldNumber) {
    const auto world = base::WorldData::getSingleton();
    if (!world || !world->definition || world->definition->galaxies.empty()) return "";
    const auto& systems = world->definition->galaxies[0]->solarSystems;
    const int index = worldNumber - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= systems.size() || !systems[static_cast<std::size_t>(index)])
        return "";
    return systems[static_cast<std::size_t>(index)]->name;
}

}  // namespace

std::shared_ptr<GalaxyMapPanel> GalaxyMapPanel::create() {
    auto panel = std::make_shared<GalaxyMapPanel>();
    panel->construct();
    return panel;
}

void GalaxyMapPanel::construct() {
    PanelBase::construct();
    typeName = "Map";
    const auto scene = galaxyScene();
    name = Entity::create();
    name->setIsScreenCoordinates(true);
    name->updateDespitePaused = true;
    name->setLayerByName("AfterGUI");
    addChild(name, MAP_NAME_X, NAME_Y);
    if (const auto& maps = dialog::PromptMapView::installed(); maps.isSystemMap(scene))
        name->getHelper()->setText(systemName(maps.systemNumber(scene)), -1, MAP_WHITE);

    mapViewPort = qor::game::EntityBounds::create();
    mapViewPort->topLeft = std::make_shared<Point>(WINDOW_X, WINDOW_Y);
    mapViewPort->bottomRight = std::make_shared<Point>(WINDOW_X + WINDOW_W, WINDOW_Y + WINDOW_H);

    map = mark(nullptr, "gui5");
    addChild(map);
    setViewport(*map);
    center = std::make_shared<Point>(CENTER_X, CENTER_Y);
    map->position->x = center->x;
    map->position->y = center->y;
    targetPosition = std::make_shared<Point>(center->x, center->y);
    const auto& mouse = qor::InputManager::mouse;
    lastMousePosition = std::make_shared<Point>(mouse ? mouse->x : 0, mouse ? mouse->y : 0);
    buildMap();
    frameTheMap();
}

std::shared_ptr<qor::game::Scene> GalaxyMapPanel::galaxyScene() {
    const auto scene = getScene();
    return dialog::PromptMapView::installed().isMap(scene) ? scene : nullptr;
}

// An icon without a dock record (the overview's) has nothing to land on and is left off.
bool GalaxyMapPanel::shown(galaxy::PlanetIcon& planet) {
    if (planet._removed || planet.deepDeadSpace || !planet.definition || planet.connections.empty()) return false;
    if (planet.definition->deadSpace && !planet.isJumpGate) return false;
    return planet.canTravel();
}

void GalaxyMapPanel::buildMap() {
    planetIcons.clear();
    const auto scene = galaxyScene();
    if (!scene) return;
    const auto& maps = dialog::PromptMapView::installed();
    const auto player = maps.playerIcon(scene);
    const Point ship = player ? Point(player->position->x, player->position->y) : Point();
    addLanes(ship);
    const auto goals = goalsOfTheStep();
    for (const auto& planet : maps.planets(scene)) {
        if (!planet) continue;
        if (shown(*planet)) addPlanet(planet, ship);
        else if (!planet->canTravel() && std::find(goals.begin(), goals.end(), planet) != goals.end())
            addGoal(*planet, ship);
    }
    auto shipMark = mark(player ? player->getImage() : nullptr, "gui5");
    map->addChild(shipMark, 0, 0);
    map->scaleX *= MAP_SCALE;
    map->scaleY *= MAP_SCALE;
    map->walkHierachy([this](const Ptr& e) { setViewport(*e); });
}

// Dangerous lanes are never drawn, nor lanes to a planet out of the player's reach.
void GalaxyMapPanel::addLanes(const Point& ship) {
    const auto safe = qor::resource::Resources::getImage("tradelane-safe.png");
    for (const auto& e : *getScene()->entities->every<galaxy::TradeLane>()) {
        const auto& lane = static_cast<galaxy::TradeLane&>(*e);
        if (lane._removed || lane.isDangerous || !lane.planetA || !lane.planetB) continue;
        if (!lane.planetA->canTravel() || !lane.planetB->canTravel()) continue;
        auto drawn = mark(safe, "gui5");
        drawn->rotation = lane.rotation;
        drawn->scaleX = lane.scaleX * MAP_SCALE;
        drawn->scaleY = lane.scaleY * MAP_SCALE;
        map->addChild(drawn, lane.position->x - ship.x, lane.position->y - ship.y);
    }
}

void GalaxyMapPanel::addPlanet(const std::shared_ptr<galaxy::PlanetIcon>& planet, const Point& ship) {
    const auto image = planet->getImage();
    const bool marker = image && image->id.find("tradelane-marker") != std::string::npos;
    auto icon = mark(image, marker ? "gui4" : "gui5");
    icon->vars->set(PLANET_KEY, core::Dynamic(planet));
    const double scale = marker ? MARKER_SCALE : PLANET_SCALE;
    icon->scaleX = planet->scaleX * scale;
    icon->scaleY = planet->scaleY * scale;
    const Point at(planet->position->x - ship.x, planet->position->y - ship.y);
    map->addChild(icon, at.x, at.y);
    planetIcons.push_back(icon);
    addLabel(*planet, at);
}

// What the running quest step points at on this map (a planet, or the gate towards another
// system).
std::vector<std::shared_ptr<qor::game::Entity>> GalaxyMapPanel::goalsOfTheStep() {
    std::vector<Ptr> goals;
    const auto player = base::WorldData::runningPlayer();
    const auto quest = player ? player->activeQuest() : nullptr;
    const auto stage = quest ? quest->currentStage() : nullptr;
    if (!stage) return goals;
    if (auto one = stage->markerEntity.lock()) goals.push_back(std::move(one));
    if (stage->markerEntities)
        for (const auto& mark : *stage->markerEntities)
            if (auto entity = mark.lock()) goals.push_back(std::move(entity));
    return goals;
}

// A goal the ship cannot fly to yet stands on the overview as the map shows it: dimmed under
// the no-travel sign, with the Navigation level it needs. It is not a mark to click.
void GalaxyMapPanel::addGoal(const galaxy::PlanetIcon& planet, const Point& ship) {
    // The marks only tell the player: they draw their animation phases aside.
    const core::RandomAside aside;
    const Point at(planet.position->x - ship.x, planet.position->y - ship.y);
    auto icon = mark(planet.getImage(), "gui5");
    icon->scaleX = planet.scaleX * PLANET_SCALE;
    icon->scaleY = planet.scaleY * PLANET_SCALE;
    icon->setAlpha(GOAL_ALPHA);
    map->addChild(icon, at.x, at.y);
    map->addChild(mark(qor::resource::Resources::getImage("notravel.png"), "gui5"), at.x, at.y);
    auto name = mark(nullptr, "gui6");
    name->getHelper()->setText(planet.name, LABEL_SIZE, GREY);
    map->addChild(name, at.x, at.y - visibleHeight(planet.getImage()));
    const int level = planet.definition ? planet.definition->minimumSkill : 0;
    auto needs = mark(nullptr, "gui6");
    needs->getHelper()->setText("Nav Level " + std::to_string(level), LABEL_SIZE, GREY);
    map->addChild(needs, at.x, at.y + visibleHeight(planet.getImage()));
}

// A dead world reads "(Dead)" in grey; a dead beacon keeps its plain name.
void GalaxyMapPanel::addLabel(const galaxy::PlanetIcon& planet, const Point& at) {
    const bool dead = planet.definition->dead && !planet.definition->beacon;
    auto label = mark(nullptr, "gui6");
    label->getHelper()->setText(dead ? planet.name + " (Dead)" : planet.name, LABEL_SIZE, dead ? GREY : MAP_WHITE);
    map->addChild(label, at.x, at.y - visibleHeight(planet.getImage()));
}

void GalaxyMapPanel::setViewport(Entity& e) const {
    e.viewportX1 = static_cast<int>(mapViewPort->topLeft->x);
    e.viewportX2 = static_cast<int>(mapViewPort->bottomRight->x);
    e.viewportY1 = static_cast<int>(mapViewPort->topLeft->y);
    e.viewportY2 = static_cast<int>(mapViewPort->bottomRight->y);
}

bool GalaxyMapPanel::mouseInMapBounds() const {
    const auto& mouse = qor::InputManager::mouse;
    if (!mouse) return false;
    return mouse->x >= mapViewPort->topLeft->x && mouse->x <= mapViewPort->bottomRight->x &&
           mouse->y >= mapViewPort->topLeft->y && mouse->y <= mapViewPort->bottomRight->y;
}

void GalaxyMapPanel::centerOnMapPosition(double x, double y) {
    targetPosition->x = center->x + map->getWidth() / 2 - x;
    targetPosition->y = center->y + map->getHeight() / 2 - y;
}

// The overview opens on the whole of what it shows when that fits the window, wherever the
// ship stands: centred on a ship at the system's edge, half the map lay beyond the window. A map
// larger than the window opens on the ship, moved so that none of its sides stands inside the
// window while more of it lies beyond the other side.
void GalaxyMapPanel::frameTheMap() {
    if (!map->children || map->children->empty()) return;
    Bounds box;
    // The lanes, turned, run between marks: the marks and their labels hold the map's extent.
    for (const auto& mark : *map->children)
        if (mark->rotation == 0) box.take(*mark, map->scaleX, map->scaleY);
    if (!box.any) return;
    const auto fit = [](double lo, double hi, double from, double to, double shipCentred) {
        if (hi - lo <= to - from - 2 * FRAME_MARGIN) return (from + to) / 2 - (lo + hi) / 2;
        return std::clamp(shipCentred, to - FRAME_MARGIN - hi, from + FRAME_MARGIN - lo);
    };
    snapToMapPosition(fit(box.left, box.right, WINDOW_X, WINDOW_X + WINDOW_W, center->x),
                      fit(box.top, box.bottom, WINDOW_Y, WINDOW_Y + WINDOW_H, center->y));
}

void GalaxyMapPanel::snapToMapPosition(double x, double y) {
    map->position->x = targetPosition->x = x;
    map->position->y = targetPosition->y = y;
}

// A drag starts only with a click inside the window and ends when the button is let go or
// the pointer leaves it; the map then glides a tenth of the way a tick and settles.
void GalaxyMapPanel::updateDragging() {
    const auto& mouse = qor::InputManager::mouse;
    if (!mouse) return;
    const bool inside = mouseInMapBounds();
    dragging = dragging ? mouse->down && inside : mouse->getClick() && inside;
    if (dragging) {
        using qor::tools::Interpolation;
        targetPosition->x += Interpolation::lockValue(mouse->x - lastMousePosition->x, -DRAG_LIMIT, DRAG_LIMIT);
        targetPosition->y += Interpolation::lockValue(mouse->y - lastMousePosition->y, -DRAG_LIMIT, DRAG_LIMIT);
    }
    if (Point::distance(*map->position, *targetPosition) > SETTLED) {
        const double t = GLIDE;
        map->position->x = qor::tools::Interpolation::sqrtInterpolate(map->position->x, targetPosition->x, t);
        map->position->y = qor::tools::Interpolation::sqrtInterpolate(map->position->y, targetPosition->y, t);
    }
    lastMousePosition->x = mouse->x;
    lastMousePosition->y = mouse->y;
}

void GalaxyMapPanel::_update() {
    PanelBase::_update();
    if (_removed) return;
    updateDragging();
    for (const auto& icon : planetIcons) {
        if (!icon->getHelper()->mHit()) continue;
        const auto scene = galaxyScene();
        const auto planet = icon->vars->get(PLANET_KEY).as<galaxy::PlanetIcon>();
        const auto player = dialog::PromptMapView::installed().playerIcon(scene);
        if (player && planet) player->pathTo(planet);
        remove();
        return;
    }
}

CORE_REGISTER(GalaxyMapPanel) {
    CORE_ADD_FIELDS(GalaxyMapPanel, mapViewPort, map, center, targetPosition, lastMousePosition, dragging, planetIcons,
                    name)
}

}  // namespace panels
