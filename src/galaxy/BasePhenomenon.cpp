/*
 * Carries a hazard through its spawning, living, dying and dead states, slowing and damaging the
 * ships it covers. A tick refreshes the bounds and the cached visibility first and then runs the
 * current state. A living tick moves, lifts the old speed penalties, counts both timers down and,
 * if on screen, picks ships from the manager's cached_targets and applies the slowdown and any hit
 * that is due. construct has to run before _init, which uses the manager and the bounds set there.
 */
#include "galaxy/BasePhenomenon.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/PhenomenonDefinition.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "objects/Effect.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityBounds.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::tools::Point;

namespace {

int truncated(double v) { return static_cast<int>(std::trunc(v)); }
double draw() { return core::PlainRandom::next(); }

}  // namespace

std::shared_ptr<BasePhenomenon> BasePhenomenon::create(const Manager& manager, const Kind& definition) {
    auto p = std::make_shared<BasePhenomenon>();
    p->construct(manager, definition);
    return p;
}

void BasePhenomenon::construct(const Manager& m, const Kind& kind) {
    GalaxyEntity::construct();
    setLayerByName("JustBeforePlayer");
    setIsScreenCoordinates(false);
    manager = m;
    definition = kind;
    // Fractions of a tick are cut off: a max_age of 12.5 gives 1250 ticks, and a damage_rate of
    // 0.125 gives 12.
    current_age = truncated(definition->max_age * TICKS_PER_UNIT);
    damage_timer = truncated(definition->damage_rate * TICKS_PER_UNIT);
    visible_cached = false;
    visible_dirty = true;
    bounds = qor::game::EntityBounds::create(self<BasePhenomenon>());
    destroyed_on_impact = false;
}

void BasePhenomenon::randomDirection(Point& d) {
    const double u = draw();
    const double v = draw();
    // Maps each draw from 0..1 to -1..1: draws of 0.75 and 0.5 give (0.5, 0), which normalises to
    // (1, 0).
    d.setValues(2 * u - 1, 2 * v - 1);
    // A draw of exactly one half on both axes has no heading: take one along x.
    if (d.isZero()) d.setValues(1, 0);
    d.normalize(1);
}

void BasePhenomenon::_init() {
    if (const auto m = manager.lock()) {
        const int w = truncated(m->bottomRightExtents->x - m->topLeftExtents->x);
        const int h = truncated(m->bottomRightExtents->y - m->topLeftExtents->y);
        position->x = m->topLeftExtents->x + qor::tools::Random::randInt2(w);
        position->y = m->topLeftExtents->y + qor::tools::Random::randInt2(h);
    }
    randomDirection(*direction);
    state = STATE_SPAWNING;
    const double w = getWidth();
    const double h = getHeight();
    // A squared reach for the cheap first test in collectTargets. A 100 by 100 picture gives
    // 15000, a distance of about 122. The size is read only here, so the picture must be set
    // before this runs.
    collision_threshold_sq = 0.75 * (w * w + h * h);
    pushOffScreen();
}

void BasePhenomenon::pushOffScreen() {
    // visible() compares these bounds with the screen, so they must match the position just
    // chosen.
    bounds->update();
    if (!visible()) return;
    const double alongX = qor::Config::gameWindowWidth / 2.0 + PUSH_MARGIN;
    const double alongY = qor::Config::gameWindowHeight / 2.0 + PUSH_MARGIN;
    const double r = draw();
    // One draw picks the axes: below 0.3 only x moves, from 0.3 up to 0.6 only y, and from 0.6
    // both. Further draws pick the sides.
    if (r < 0.6 && r >= 0.3) {
        position->y += draw() < 0.5 ? -alongY : alongY;
        return;
    }
    position->x += draw() < 0.5 ? -alongX : alongX;
    if (r >= 0.6) position->y += draw() < 0.5 ? -alongY : alongY;
}

void BasePhenomenon::movement() {
    position->x += direction->x * definition->move_speed;
    position->y += direction->y * definition->move_speed;
}

void BasePhenomenon::_update() { stepPhenomenon(); }

bool BasePhenomenon::stepPhenomenon() {
    const auto* scene = liveScene();
    if (!scene || !scene->guiLayerOK(0)) return false;
    // Forces one fresh visibility test per tick. updateGalaxyVisibility makes it, and later calls
    // in the same tick reuse that answer, even after the move.
    visible_dirty = true;
    bounds->update();
    updateGalaxyVisibility();
    switch (state) {
        case STATE_SPAWNING:
            movement();
            state = STATE_LIVING;
            break;
        case STATE_LIVING:
            livingStep();
            break;
        case STATE_DYING:
            movement();
            resetTargets();
            // The state changes before the manager is told, so the end is reported once; a dead
            // hazard does nothing more in its ticks.
            state = STATE_DEAD;
            if (const auto m = manager.lock()) m->phenomenonFinished(self<BasePhenomenon>());
            break;
        default:
            break;
    }
    return true;
}

int BasePhenomenon::damagePeriod() const {
    const int period = truncated(definition->damage_rate * TICKS_PER_UNIT);
    // Only a negative period is replaced. A period of 0 stays 0 and makes a hit due on every
    // living tick.
    return period < 0 ? TICKS_PER_UNIT : period;
}

void BasePhenomenon::livingStep() {
    // The timer is reset at the start of the step after the one where it ran out, so setTargets
    // and finished both see the same hit. With a period of 50, hits fall due on living ticks 50,
    // 100 and 150, and one that falls due off screen is passed over.
    if (damaged()) damage_timer = damagePeriod();
    movement();
    // Lifts the penalty from ships that have since moved out; those still covered get it back
    // below.
    resetTargets();
    --current_age;
    --damage_timer;
    if (visible()) {
        collectTargets();
        setTargets();
    }
    if (finished()) state = STATE_DYING;
}

bool BasePhenomenon::visible() {
    if (visible_dirty) {
        const auto scene = getScene();
        const Point camera(scene && scene->view ? scene->view->camera->x : 0,
                           scene && scene->view ? scene->view->camera->y : 0);
        // The camera is taken as the top left corner of the screen; without a scene or view it is
        // the origin.
        const Point screenEnd(camera.x + qor::Config::windowWidth, camera.y + qor::Config::windowHeight);
        visible_cached = PhenomenonManager::overlaps(*bounds->topLeft, *bounds->bottomRight, camera, screenEnd);
        visible_dirty = false;
    }
    return visible_cached;
}

void BasePhenomenon::resetTargets() {
    if (!targets) return;
    for (const auto& ship : *targets) ship->speedPenalty = 0;
    targets = nullptr;
}

void BasePhenomenon::collectTargets() {
    targets = std::make_shared<std::vector<std::shared_ptr<ShipIcon>>>();
    const auto m = manager.lock();
    if (!m) return;
    for (const auto& ship : m->cached_targets) {
        // Drops distant ships before the costlier rectangle test, which then decides. Both must
        // pass.
        if (Point::distanceSquared(*position, *ship->position) >= collision_threshold_sq) continue;
        const double hw = ship->getWidth() / 2;
        const double hh = ship->getHeight() / 2;
        const Point tl(ship->position->x - hw, ship->position->y - hh);
        const Point br(ship->position->x + hw, ship->position->y + hh);
        if (PhenomenonManager::overlaps(tl, br, *bounds->topLeft, *bounds->bottomRight)) targets->push_back(ship);
    }
}

void BasePhenomenon::setTargets() {
    if (!targets) return;
    // The slowdown applies on every tick a ship is covered, the hull loss only when a hit is due.
    const bool hit = damaged();
    for (const auto& ship : *targets) {
        ship->speedPenalty = definition->speed_penalty;
        if (!hit) continue;
        if (dynamic_cast<PlayerShipIcon*>(ship.get())) hitPlayer(*ship);
        else if (dynamic_cast<NpcShipIcon*>(ship.get())) hitFleet(*ship);
    }
}

void BasePhenomenon::explosionAround(double x, double y, double spreadX, double spreadY) {
    const double u = draw();
    const double v = draw();
    objects::Effect::createExplosion(x + (2 * u - 1) * spreadX, y + (2 * v - 1) * spreadY);
}

// The player's ship loses a share of its hull, but a hazard never destroys it.
void BasePhenomenon::hitPlayer(ShipIcon& icon) {
    explosionAround(icon.position->x, icon.position->y, 1, 1);
    if (const auto scene = getScene()) scene->doScreenShake(SHAKE);
    const auto world = base::WorldData::_singleton;
    // The explosion and the shake come even when there is no ship to damage. Only the first of the
    // player's ships loses hull.
    if (!world || !world->player || world->player->ships.empty() || !world->player->ships.front()) return;
    auto& ship = *world->player->ships.front();
    ship.health -= ship.health * definition->damage;
    if (ship.health < 1) ship.health = 1;
}

// Every ship of the captain's fleet loses a share; the lead ship survives at 1, the others
// are lost and may leave crates on the lane the icon sits on while it carries none.
void BasePhenomenon::hitFleet(ShipIcon& icon) {
    // setTargets has already checked the type, so the static cast holds.
    auto& npc = static_cast<NpcShipIcon&>(icon);
    if (!npc.character) return;
    auto& ships = npc.character->ships;
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < ships.size(); ++i) {
        auto& s = *ships[i];
        // The loss is a share of what is left: at 0.25, a hull of 100 goes to 75 and then 56.25.
        // Since a share below 1 never reaches 0 by itself, 1 or less counts as destroyed.
        s.health -= s.health * definition->damage;
        if (i == 0 && s.health <= 1) s.health = 1;
        else if (s.health <= 1) lost.insert(lost.begin(), i);
        else explosionAround(npc.position->x, npc.position->y, npc.getWidth(), npc.getHeight());
    }
    // Highest index first, so the earlier indices stay valid.
    for (const std::size_t i : lost) {
        ships.erase(ships.begin() + static_cast<std::ptrdiff_t>(i));
        for (int k = 0; k < LOST_SHIP_EXPLOSIONS; ++k)
            explosionAround(npc.position->x, npc.position->y, npc.getWidth(), npc.getHeight());
        const bool crates = draw() < 0.5;
        if (crates && npc.hoveringTradeLane && npc.hoveringTradeLane->loot_counter == 0)
            NpcShipCrates::create()->setLane(npc.hoveringTradeLane, npc.position.get());
    }
}

void BasePhenomenon::dispose() {
    // Penalties are lifted first, while the list of slowed ships is still at hand.
    resetTargets();
    hide();
    remove();
}

bool BasePhenomenon::finished() {
    // Old age alone is not enough: the hazard lives on until it is off screen. The second way out
    // needs a due hit and at least one covered ship.
    if (current_age <= 0 && !visible()) return true;
    return destroyed_on_impact && targets && !targets->empty() && damaged();
}

// A kind with no damage never hits, so it only slows ships, and its timer simply runs on below 0.
bool BasePhenomenon::damaged() { return damage_timer <= 0 && definition->damage > 0; }

void BasePhenomenon::cleanUp() {
    GalaxyEntity::cleanUp();
    targets = nullptr;
}

CORE_FIELDS(BasePhenomenon, manager, definition, current_age, damage_timer, state, targets, visible_cached,
            visible_dirty, bounds, collision_threshold_sq, destroyed_on_impact)

}  // namespace galaxy
