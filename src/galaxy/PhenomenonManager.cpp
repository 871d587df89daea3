/*
 * Keeps two groups of phenomena going: roaming ones in temp_phenomena, started by a timer and a
 * weighted draw, and asteroid fields on dangerous lanes in fixed_phenomena, started just off
 * screen. construct reads the settings, the map's extents and the dangerous lanes; update then
 * does the work of each tick. Both groups end in phenomenonFinished, which takes the phenomenon
 * off its list and disposes of it. The scene is held weakly, so it is locked for each use and may
 * be gone.
 */
#include "galaxy/PhenomenonManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/PlainRandom.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/PhenomenonDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "galaxy/BlackholePhenomenon.h"
#include "galaxy/CometPhenomenon.h"
#include "galaxy/IonStormPhenomenon.h"
#include "galaxy/LaneAsteroidPhenomenon.h"
#include "galaxy/MineralStormPhenomenon.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityBounds.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::tools::Point;
using qor::tools::Random;

namespace {

// How many fields a candidate lane gets: 0 about a quarter of the time, 2 rarely.
constexpr std::array<int, 25> FIELDS_PER_LANE = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1,
                                                 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};

int truncatedToInt(double v) { return static_cast<int>(std::trunc(v)); }

// Removes the first match only; an item that isn't in the list changes nothing.
template <class T> void eraseOne(std::vector<T>& list, const T& item) {
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) list.erase(at);
}

}  // namespace

std::shared_ptr<PhenomenonManager> PhenomenonManager::create(
    const std::shared_ptr<qor::game::Scene>& scene,
    const std::shared_ptr<definitions::world::SpaceMapDefinition>& map) {
    auto m = std::make_shared<PhenomenonManager>();
    m->construct(scene, map);
    return m;
}

void PhenomenonManager::construct(const std::shared_ptr<qor::game::Scene>& scene,
                                  const std::shared_ptr<definitions::world::SpaceMapDefinition>& map) {
    gs = scene;
    smd = map;
    definition = map ? map->phenomenaSettings : nullptr;
    // Default settings stand in for missing ones, so the other methods read definition without a
    // null test.
    if (!definition) definition = std::make_shared<definitions::world::PhenomenaDefinition>();
    total_weight = 0;
    // drawKind scales its random number by this sum, so weights changed later need it to be added
    // up again.
    for (const auto& [key, kind] : definition->phenomena_definitions) total_weight += kind->weight;
    temp_phenomena.clear();
    fixed_phenomena.clear();
    timer = spawnPeriod();
    measureExtents();
    test_bounds = qor::game::EntityBounds::create();
    const auto lane = definition->phenomena_definitions.find("laneAsteroid");
    lane_asteroid_definition = lane != definition->phenomena_definitions.end()
                                   ? lane->second
                                   : std::make_shared<definitions::world::PhenomenonDefinition>();
    kill_age = truncatedToInt(lane_asteroid_definition->max_age * TICKS_PER_UNIT);
    kill_list.clear();
    // The list is a snapshot: a lane that turns dangerous afterwards is not in it until this runs
    // again.
    findDangerLanes();
}

int PhenomenonManager::spawnPeriod() const { return truncatedToInt(definition->phenomena_rate * TICKS_PER_UNIT); }

// Roaming phenomena start anywhere within the map's objects, which always take in (0, 0),
// widened by half a screen on every side.
void PhenomenonManager::measureExtents() {
    // Objects between x 100 and 900 in a window 800 wide give extents from 0 - 400 = -400 to 900 +
    // 400 = 1300.
    topLeftExtents->setValues(0, 0);
    bottomRightExtents->setValues(0, 0);
    const auto scene = gs.lock();
    if (scene && scene->entities) {
        scene->entities->allEntities->walk([this](const qor::game::Entity::Ptr& e) {
            topLeftExtents->setValues(std::min(topLeftExtents->x, e->position->x), std::min(topLeftExtents->y, e->position->y));
            bottomRightExtents->setValues(std::max(bottomRightExtents->x, e->position->x),
                                         std::max(bottomRightExtents->y, e->position->y));
        });
    }
    const double halfW = qor::Config::gameWindowWidth / 2.0;
    const double halfH = qor::Config::gameWindowHeight / 2.0;
    topLeftExtents->offset(-halfW, -halfH);
    bottomRightExtents->offset(halfW, halfH);
}

void PhenomenonManager::findDangerLanes() {
    danger_lanes.clear();
    const auto scene = gs.lock();
    if (!scene || !scene->entities) return;
    scene->entities->every<TradeLane>()->walk([this](const qor::game::Entity::Ptr& e) {
        auto lane = std::static_pointer_cast<TradeLane>(e);
        // Lanes lacking a planet at either end are left out.
        if (lane->isDangerous && lane->planetA && lane->planetB) danger_lanes.push_back(lane);
    });
}

void PhenomenonManager::update() {
    const auto scene = gs.lock();
    // While the map's layer is blocked nothing is counted down, so the timers resume where they
    // stood.
    if (!scene || !scene->guiLayerOK(0)) return;
    // The timer is refilled and lowered in the same call, so refreshes come exactly CACHE_TICKS
    // working updates apart.
    if (cacheUpdateTimer == 0) {
        updateCachedTargets();
        cacheUpdateTimer = CACHE_TICKS;
    }
    --cacheUpdateTimer;
    // The timer is lowered before it is compared with 0, so the period has to be at least 1. It
    // restarts whether or not anything is spawned.
    if (--timer == 0) {
        timer = spawnPeriod();
        if (static_cast<double>(temp_phenomena.size()) < definition->phenomena_limit &&
            core::PlainRandom::next() < definition->phenomena_chance) {
            if (const auto kind = drawKind()) spawnPhenomenon(kind);
        }
    }
    updateLaneAsteroids();
}

// A kind by weight; kinds of weight 0 are never chosen.
PhenomenonManager::Kind PhenomenonManager::drawKind() const {
    // With weights 1 and 3 the total is 4. A random 0.5 gives r = 2, which passes the first sum of
    // 1 and falls within the second of 4, so the second kind is chosen.
    const double r = core::PlainRandom::next() * total_weight;
    double sum = 0;
    for (const auto& [key, kind] : definition->phenomena_definitions) {
        // Without this skip, an r of 0 would pick a leading kind of weight 0. If no kind has
        // weight, the result is null and the caller spawns nothing.
        if (kind->weight == 0) continue;
        sum += kind->weight;
        if (r <= sum) return kind;
    }
    return nullptr;
}

void PhenomenonManager::updateCachedTargets() {
    cached_targets.clear();
    const auto scene = gs.lock();
    if (!scene || !scene->entities) return;
    scene->entities->every<ShipIcon>()->walk([this](const qor::game::Entity::Ptr& e) {
        if (e->_removed) return;
        // The test applies to captains' icons only; other ship icons fail the cast and are kept.
        if (const auto npc = std::dynamic_pointer_cast<NpcShipIcon>(e); npc && (!npc->isAShip || npc->in_battle)) return;
        cached_targets.insert(cached_targets.begin(), std::static_pointer_cast<ShipIcon>(e));
    });
}

void PhenomenonManager::spawnPhenomenon(const Kind& kind) {
    const auto self = this->self<PhenomenonManager>();
    Phenomenon p;
    // A kind whose type is none of these four leaves p null, so its draw adds nothing.
    if (kind->type == "blackhole") p = BlackholePhenomenon::create(self, kind);
    else if (kind->type == "ionStorm") p = IonStormPhenomenon::create(self, kind);
    else if (kind->type == "mineralStorm") p = MineralStormPhenomenon::create(self, kind);
    else if (kind->type == "comet") p = CometPhenomenon::create(self, kind);
    if (p) temp_phenomena.push_back(p);
}

void PhenomenonManager::phenomenonFinished(const Phenomenon& p) {
    // The class decides which list is searched, so a new kind of lane field has to be recognised
    // here too.
    if (std::dynamic_pointer_cast<LaneAsteroidPhenomenon>(p)) eraseOne(fixed_phenomena, p);
    else eraseOne(temp_phenomena, p);
    p->dispose();
}

void PhenomenonManager::updateViewport() {
    const auto scene = gs.lock();
    const double cx = scene && scene->view ? scene->view->camera->x : 0;
    const double cy = scene && scene->view ? scene->view->camera->y : 0;
    topLeftViewport->setValues(cx, cy);
    bottomRightViewport->setValues(cx + (scene ? scene->gameWidth : 0), cy + (scene ? scene->gameHeight : 0));
    // The vector points from the bottom right corner to the top left and is cut to SPAWN_MARGIN.
    // For a view of 800 by 600 its direction is (-0.8, -0.6), so the band is 0.8 of the margin
    // wide at the sides and 0.6 at top and bottom. An empty view has no direction and is left as
    // it is.
    Point outwards(topLeftViewport->x - bottomRightViewport->x, topLeftViewport->y - bottomRightViewport->y);
    if (!outwards.isZero()) outwards.normalize(SPAWN_MARGIN);
    topLeftSpawn->setValues(topLeftViewport->x + outwards.x, topLeftViewport->y + outwards.y);
    bottomRightSpawn->setValues(bottomRightViewport->x - outwards.x, bottomRightViewport->y - outwards.y);
}

bool PhenomenonManager::overlaps(const Point& topLeftA, const Point& bottomRightA, const Point& topLeftB,
                                 const Point& bottomRightB) {
    // Edges that just touch count as overlapping: x from 0 to 10 meets x from 10 to 20.
    return !(topLeftB.x > bottomRightA.x || topLeftA.x > bottomRightB.x || topLeftB.y > bottomRightA.y ||
             topLeftA.y > bottomRightB.y);
}

// Fields that have lived a tick and no longer reach the spawn band of the last viewport go.
void PhenomenonManager::dropLeftBehindFields() {
    // The fields are gathered first and finished afterwards, because phenomenonFinished erases
    // from the list this loop walks.
    for (const auto& field : fixed_phenomena) {
        test_bounds->set(field);
        if (field->current_age < kill_age &&
            !overlaps(*test_bounds->topLeft, *test_bounds->bottomRight, *topLeftSpawn, *bottomRightSpawn))
            kill_list.insert(kill_list.begin(), field);
    }
    while (!kill_list.empty()) {
        // A copy, not a reference: the erase below destroys the element, and the field must
        // outlive it.
        const auto field = kill_list.front();
        kill_list.erase(kill_list.begin());
        phenomenonFinished(field);
    }
}

// Dangerous lanes with room for a field, on their period, that reach into the band just
// outside the screen but not onto it.
std::vector<std::shared_ptr<TradeLane>> PhenomenonManager::fieldCandidates() {
    std::vector<std::shared_ptr<TradeLane>> candidates;
    for (const auto& lane : danger_lanes) {
        // Each lane counts its own ticks, so lanes of different ages come up at different times.
        if (lane->asteroids >= LANE_FIELDS || lane->internalTicks % LANE_FIELD_PERIOD != 0) continue;
        test_bounds->set(lane);
        const auto& tl = *test_bounds->topLeft;
        const auto& br = *test_bounds->bottomRight;
        // Reaching the band but not the view lets a field start out of sight.
        if (overlaps(tl, br, *topLeftSpawn, *bottomRightSpawn) && !overlaps(tl, br, *topLeftViewport, *bottomRightViewport))
            candidates.push_back(lane);
    }
    return candidates;
}

void PhenomenonManager::updateLaneAsteroids() {
    dropLeftBehindFields();
    if (fixed_phenomena.size() > MAX_LANE_FIELDS) return;
    updateViewport();
    auto candidates = fieldCandidates();
    if (candidates.empty()) return;
    const int count = static_cast<int>(candidates.size());
    // The loop below may stop early, so the order decides which lanes get fields; the swaps keep
    // the front of the list from being favoured. count is at least 1 here.
    for (int i = 0; i < SHUFFLE_SWAPS; ++i) {
        const int a = Random::randInt2(count);
        const int b = Random::randInt2(count);
        std::swap(candidates[static_cast<std::size_t>(a)], candidates[static_cast<std::size_t>(b)]);
    }
    const auto self = this->self<PhenomenonManager>();
    std::size_t made = 0;
    for (const auto& lane : candidates) {
        // The table holds 6 zeros, 18 ones and a single 2 in 25 entries, an average of 20 / 25 =
        // 0.8 fields per lane if entries are equally likely.
        const int fields = FIELDS_PER_LANE[static_cast<std::size_t>(Random::randInt2(static_cast<int>(FIELDS_PER_LANE.size())))];
        for (int i = 0; i < fields; ++i) {
            fixed_phenomena.push_back(LaneAsteroidPhenomenon::create(self, lane_asteroid_definition, lane));
            // made counts the fields of this call only, not those already in fixed_phenomena.
            if (++made > MAX_LANE_FIELDS) return;
        }
    }
}

CORE_FIELDS(PhenomenonManager, gs, smd, definition, total_weight, temp_phenomena, fixed_phenomena, cached_targets, timer,
            topLeftExtents, bottomRightExtents, topLeftViewport, bottomRightViewport, topLeftSpawn, bottomRightSpawn,
            test_bounds, lane_asteroid_definition, kill_age, kill_list, danger_lanes, cacheUpdateTimer)

}  // namespace galaxy
