/*
 * Turns loosely placed lane images into links between planets, then keeps each lane's picture,
 * blockade and traffic up to date. bindLanes has to come first: _init and createShip do nothing
 * without both ends, and updateBlockade reads them unchecked. The planet pointers planetA and
 * planetB then drive the rest, from the stretch of the image to visibility and the route of each
 * traffic ship. The broken flag and blockadeShip work as a pair, the ship's removal being what
 * mends the lane.
 */
#include "galaxy/TradeLane.h"

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLaneShip.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"

namespace galaxy {

using qor::resource::Resources;

namespace {

// A traffic ship between two jump-gate targets flies this much faster.
constexpr double JUMP_TARGET_SPEED = 4;
constexpr double OVERVIEW_SHIP_SCALE = 0.5;
constexpr int BLOCKADE_FACTION = definitions::factions::FactionDefinition::FACTION_PIRATES;
constexpr double BLOCKADE_LEVEL_MULTIPLIER = 2.0;

}  // namespace

// Shared by all lanes and used as a divisor in _update, so it must not be 0. reset() repeats the
// starting value; change both together.
int TradeLane::creationSpeed = 150;

void TradeLane::reset() { creationSpeed = 150; }
CORE_RESET(TradeLane::reset);

std::shared_ptr<TradeLane> TradeLane::create() {
    auto lane = std::make_shared<TradeLane>();
    lane->construct();
    return lane;
}

void TradeLane::construct() {
    close.clear();
    brokenImage = Resources::getImage("tradelane-broken.png");
    normalImage = Resources::getImage("tradelane-safe.png");
    dangerImage = Resources::getImage("tradelane-danger.png");
    asteroids = 0;
    loot_counter = 0;
    GalaxyEntity::construct();
    setLayerByName("JustBeforePlayer");
}

void TradeLane::_init() {
    if (!planetA || !planetB) return;
    const auto image = isDangerous ? dangerImage : normalImage;
    setImage(image);
    rotation = planetA->getHelper()->angleTo(*planetB);
    const double length = qor::tools::Point::distance(*planetA->position, *planetB->position);
    // Stretches the image to span the gap: planets 300 apart with an image 100 wide give a scale
    // of 3. The width test avoids dividing by zero.
    if (image && image->getWidth() > 0) scaleX = length / image->getWidth();
    position->x = (planetA->position->x + planetB->position->x) * 0.5;
    position->y = (planetA->position->y + planetB->position->y) * 0.5;
}

void TradeLane::_update() {
    // True only if the player's planet is one of the ends, and findEnds sets both ends together,
    // so neither is null inside.
    if (playerClose()) {
        planetA->playerClose = true;
        planetB->playerClose = true;
    }
    if (broken) {
        setImage(brokenImage);
        updateBlockade();
    } else {
        // Chosen again on each update, so a lane that turns dangerous or is mended changes its
        // picture without further calls.
        setImage(isDangerous ? dangerImage : normalImage);
    }
    updateGalaxyVisibility();
    if (isDangerous || broken) return;
    if (internalTicks % creationSpeed == 0 && alpha > 0 && getHelper()->isOnScreen()) createShip();
}

// A broken lane keeps a pirate blockade in its middle; once that ship is gone the lane is
// whole again, and a later break brings a new blockade.
void TradeLane::updateBlockade() {
    if (!blockadeShip) {
        blockadeShip = NpcShipBlockade::create();
        blockadeShip->position->x = (planetA->position->x + planetB->position->x) / 2;
        blockadeShip->position->y = (planetA->position->y + planetB->position->y) / 2;
        // This link is what empty() looks for when it asks whether a ship holds the lane.
        blockadeShip->hoveringTradeLane = self<TradeLane>();
        blockadeShip->setFaction(BLOCKADE_FACTION, BLOCKADE_LEVEL_MULTIPLIER);
    } else if (blockadeShip->_removed) {
        // The lane's own pointer keeps the removed ship alive long enough for its _removed flag to
        // be seen here. The broken picture stays for this update and changes in the next.
        broken = false;
        blockadeShip = nullptr;
    }
}

// A forced map shows even lanes out of reach. Otherwise one end open to travel is enough, and a
// dangerous lane also needs the player near.
bool TradeLane::visible() {
    const auto scene = liveMap();
    if (scene && mapView().planetsForcedVisible(*scene)) return true;
    const bool reachable = (planetA && planetA->canTravel()) || (planetB && planetB->canTravel());
    if (!reachable) return false;
    if (isDangerous) return playerClose();
    return true;
}

// The player's onPlanet stays set during a flight, so on the way from one planet to another the
// lanes of both count as close.
bool TradeLane::playerClose() {
    const auto scene = liveMap();
    const auto player = scene ? mapView().playerIcon(*scene) : nullptr;
    if (!player) return false;
    const auto& ship = *player;
    const auto isEnd = [this](const Planet& p) { return p && (p == planetA || p == planetB); };
    return isEnd(ship.onPlanet) || isEnd(ship.target);
}

void TradeLane::createShip() {
    if (!planetA || !planetB) return;
    const bool forward = core::PlainRandom::next() < 0.5;
    const auto& from = forward ? planetA : planetB;
    const auto& to = forward ? planetB : planetA;
    auto ship = TradeLaneShip::create();
    ship->lane = self<TradeLane>();
    ship->position->x = ship->startX = from->position->x;
    ship->position->y = ship->startY = from->position->y;
    ship->endX = to->position->x;
    ship->endY = to->position->y;
    const auto scene = galaxy();
    if (!scene || !mapView().showsSolarSystem(*scene)) {
        // The scale doubles as the speed, so a half-size ship covers 0.5 units per tick. This
        // assignment must precede the multiplication below, which would otherwise be lost.
        ship->speed = OVERVIEW_SHIP_SCALE;
        ship->scaleX = ship->scaleY = OVERVIEW_SHIP_SCALE;
    }
    // One end with this name is enough: 1 becomes 4, and the halved speed 0.5 becomes 2.
    if (to->name == "jumptarget" || from->name == "jumptarget") ship->speed *= JUMP_TARGET_SPEED;
}

// A broken lane counts as occupied even before its blockade exists; without a scene there are no
// ships to find, so the lane is empty.
bool TradeLane::empty() {
    if (broken) return false;
    const auto scene = getScene();
    if (!scene || !scene->entities) return true;
    bool none = true;
    scene->entities->every<NpcShipIcon>()->walk([this, &none](const qor::game::Entity::Ptr& e) {
        if (static_cast<NpcShipIcon&>(*e).hoveringTradeLane.get() == this) none = false;
    });
    return none;
}

void TradeLane::cleanUp() {
    GalaxyEntity::cleanUp();
    // The ends, candidates and blockade refer back to the lane.
    planetA = nullptr;
    planetB = nullptr;
    close.clear();
    blockadeShip = nullptr;
}

// ---------------------------------------------------------------- binding to planets

bool TradeLane::between(PlanetIcon& a, PlanetIcon& b) {
    const double angleA = getHelper()->angleTo(a);
    const double angleB = getHelper()->angleTo(b);
    return qor::tools::Interpolation::distanceToAngle(angleA, angleB) > OPPOSITE_ANGLE;
}

// Measured from where the map placed the lane, before _init moves it to the midpoint of its ends.
// It appends to close without clearing it.
void TradeLane::gatherClose(const std::vector<Planet>& planets) {
    for (const auto& p : planets)
        if (qor::tools::Point::distance(*position, *p->position) < CLOSE_DISTANCE) close.push_back(p);
}

void TradeLane::findEnds() {
    for (const auto& a : close) {
        for (const auto& b : close) {
            if (a == b || !between(*a, *b)) continue;
            const double d = qor::tools::Point::distance(*a->position, *b->position);
            // Keeps the shortest pair: 250 replaces 300. laneDist starts at 0, so without
            // hasPlanets the first pair would be refused. On a tie the earlier pair stays, so
            // meeting (b, a) after (a, b) does not swap the ends.
            if (hasPlanets && laneDist <= d) continue;
            hasPlanets = true;
            laneDist = d;
            planetA = a;
            planetB = b;
        }
    }
}

// The argument must be this lane's own pointer, since the planets store it as their connection.
bool TradeLane::link(const std::shared_ptr<TradeLane>& self) {
    if (!planetA || !planetB) return false;
    planetA->connections.push_back(self);
    planetB->connections.push_back(self);
    planetA->allSurroundingPlanets.push_back(planetB);
    planetB->allSurroundingPlanets.push_back(planetA);
    return true;
}

// Run it once per set of lanes: gathering and linking both append, so a second run would list
// every neighbour twice.
void TradeLane::bindLanes(const std::vector<std::shared_ptr<TradeLane>>& lanes, const std::vector<Planet>& planets) {
    for (const auto& lane : lanes) lane->gatherClose(planets);
    for (const auto& lane : lanes) lane->findEnds();
    for (const auto& lane : lanes)
        if (!lane->link(lane)) lane->remove();
}

CORE_FIELDS(TradeLane, hasPlanets, laneDist, planetA, planetB, asteroids, isDangerous, broken, brokenImage, normalImage,
            dangerImage, blockadeShip, close, loot_counter)

}  // namespace galaxy
