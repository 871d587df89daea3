// The map's ships: the system is kept populated with traders, pirates and the odd wreck,
// hunters come after a wanted player, and now and then a lane breaks or a planet falls.
#include "scenes/GalaxyScene.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipRuins.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace scenes {

using definitions::character::PlayerDefinition;
using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;
using galaxy::PlanetIcon;
using galaxy::TradeLane;
using qor::game::Entity;
using qor::tools::Random;

namespace {

constexpr double CHANCE_KIND = 0.1;
// The checks use "at most", so a new one may still come while two are present, and none comes once
// there are three.
constexpr int MAX_CHANCE_SHIPS = 2;
constexpr double AMBUSH_CHANCE = 0.1;
constexpr double CHANCE_ENCOUNTER = 0.3;
// randInt includes both ends, so a roll of 0 to 200 hits zero once in 201 tries on average.
constexpr int BIG_DANGER_ODDS = 200;
constexpr int HUNTERS_PER_LEVEL = 5;
constexpr int DEAD_SHIPS_FOR_ANY_LANE = 3;

bool isChanceKind(const NpcShipIcon& ship) {
    return dynamic_cast<const galaxy::NpcShipCrates*>(&ship) || dynamic_cast<const galaxy::NpcShipRuins*>(&ship) ||
           dynamic_cast<const galaxy::NpcShipBeacon*>(&ship);
}

}  // namespace

// Returns a copy that shares ownership of the ships, so a caller may remove ships while looping
// over it, as updateBountyHunters does. For mere counting use eachShip.
std::vector<GalaxyScene::NpcShip> GalaxyScene::npcShips() const {
    std::vector<NpcShip> ships;
    if (!entities) return ships;
    const auto& all = *entities->every<NpcShipIcon>();
    ships.reserve(all.size());
    for (const auto& e : all)
        if (!e->_removed) ships.push_back(std::static_pointer_cast<NpcShipIcon>(e));
    return ships;
}

// The ships still on the map, without a copy of the list: the counters run every tick.
template <class F> void GalaxyScene::eachShip(F&& f) const {
    // The live list is walked here, so the function passed in must not create or remove ships.
    if (!entities) return;
    for (const auto& e : *entities->every<NpcShipIcon>())
        if (!e->_removed) f(static_cast<const NpcShipIcon&>(*e));
}

// Keeps two quotas with the same target. Hostile ships below solarSystemShips are topped up at
// once, one try per call. The total is topped up only after a shortage has lasted a while, so
// losses are not replaced instantly.
void GalaxyScene::updateSpawning() {
    if (countBigDanger() == 0 && Random::randInt(0, BIG_DANGER_ODDS) == 0) createBigDanger();
    if (countNpcShips(1) < solarSystemShips) createNpcShip(true);
    if (countNpcShips(-1) < solarSystemShips) {
        creatingShip += 1;
        // The counter is not reset when a ship is made. Once past FILL_UP_TICKS it allows a try on
        // each call until the system is full, and then falls by one per call down to zero.
        if (creatingShip > FILL_UP_TICKS) createNpcShip();
    } else {
        creatingShip = std::max(0, creatingShip - 1);
    }
}

// Sends a pirate to the planet where the player is being hunted, once HUNTED_DELAY ticks have
// passed since the tick stored under "hunted". Nothing is sent while that entry is null.
void GalaxyScene::updateHunted() {
    if (!worldData) return;
    const core::Dynamic hunted = worldData->getTimedData("hunted", HUNTED_MAX_AGE);
    if (hunted.isNull()) {
        worldData->setTimedData("hunted", core::Dynamic());
        return;
    }
    if (worldData->ticks - hunted.asInt() <= HUNTED_DELAY) return;
    const int planetNumber = worldData->getTimedData("huntedplanet", HUNTED_MAX_AGE).asInt();
    for (const auto& planet : allPlanets) {
        // If this map does not hold the planet, the loop ends without clearing the entry, so the
        // hunt stays pending until it expires or a map with that planet runs this.
        if (planet->number != planetNumber) continue;
        // Clearing the entry makes the hunt fire once; otherwise the next call would send another
        // pirate.
        worldData->setTimedData("hunted", core::Dynamic());
        auto ship = NpcShipIcon::create();
        ship->setFaction(FactionDefinition::FACTION_PIRATES);
        ship->onPlanet = planet;
        ship->hostile = true;
    }
}

// Moves the number of bounty hunters towards the player's wanted level, on every
// HUNTER_CHECK_TICKS-th tick. At most one hunter is added per check, so they arrive gradually,
// while surplus ones go as soon as they are off screen.
void GalaxyScene::updateBountyHunters() {
    int hunters = 0;
    eachShip([&](const NpcShipIcon& ship) {
        // A hunter whose captain has been pacified no longer counts, so a replacement can be sent
        // for him.
        hunters += ship.wantedLevelHunter && !(ship.character && ship.character->pacified);
    });
    if (ticks % HUNTER_CHECK_TICKS != 0 || !playerDefinition) return;
    // A quantized level of 2 asks for 10 hunters, and level 0 asks for none, which makes those
    // present surplus.
    const int wanted = playerDefinition->quantizeWantedLevel() * HUNTERS_PER_LEVEL;
    while (hunters < wanted) {
        // Counted before the attempt, so failed attempts also bring the loop to its end. With 7
        // hunters and 10 wanted there are at most three tries.
        hunters += 1;
        // The ship is asked for as a pirate, which rules out crates, ruins and beacons, and
        // ignores the placing rules and createNoShips. Its faction is replaced right after.
        if (const auto hunter = createNpcShip(true, true, false)) {
            hunter->setFaction(FactionDefinition::FACTION_BOUNTY_HUNTERS);
            hunter->wantedLevelHunter = true;
            hunter->searching = true;
            break;
        }
    }
    for (const auto& ship : npcShips()) {
        if (hunters <= wanted) break;
        // A hunter in view is kept until a later check, so that ships do not vanish before the
        // player's eyes.
        if (!ship->wantedLevelHunter || ship->getHelper()->onScreen()) continue;
        ship->remove();
        hunters -= 1;
    }
}

// Kind -1 counts everything, wrecks and crates included; 0 counts ships that are not hostile to
// the player and 1 those that are. Another value gives zero.
int GalaxyScene::countNpcShips(int kind) {
    int count = 0;
    eachShip([&](const NpcShipIcon& ship) {
        if (kind == -1) count += 1;
        else if (kind == 0) count += ship.isAShip && !ship.hostileToPlayer();
        else if (kind == 1) count += ship.isAShip && ship.hostileToPlayer();
    });
    return count;
}

int GalaxyScene::countChanceShips() {
    int count = 0;
    // A ship is counted once even when it has the chance flag and is also of a chance kind.
    eachShip([&](const NpcShipIcon& ship) { count += ship.chance || isChanceKind(ship); });
    return count;
}

// Counts ships whose place is in dead space, whatever their faction. findPlace uses it to tell
// whether dead space is thinly held.
int GalaxyScene::getDeadNpcCount() {
    int count = 0;
    eachShip([&](const NpcShipIcon& ship) {
        count += ship.onPlanet && ship.onPlanet->definition && ship.onPlanet->definition->deadSpace;
    });
    return count;
}

// Adds broken lanes and occupied planets. updateSpawning starts a new danger only when this is
// zero, so it does not pile one on another.
int GalaxyScene::countBigDanger() {
    int count = 0;
    for (const auto& lane : lanes_) count += lane->broken;
    if (entities)
        for (const auto& icon : *entities->every<PlanetIcon>()) count += static_cast<const PlanetIcon&>(*icon).occupied;
    return count;
}

// Gives each faction a share by the docks it holds in the system. Locations without a usable
// faction still raise the total, so the shares can add up to less than one. With four locations,
// two held by one faction, that faction gets 2 / (4 + TRADERS_WEIGHT).
std::vector<double> GalaxyScene::solarSystemFactions(int system) {
    std::vector<double> weights(worldData ? worldData->factions.size() : 0, 0.0);
    const auto& galaxy = worldData && worldData->definition && !worldData->definition->galaxies.empty()
                             ? worldData->definition->galaxies[0]
                             : nullptr;
    double total = 0;
    if (galaxy && system >= 1 && static_cast<std::size_t>(system) <= galaxy->solarSystems.size()) {
        const auto& docks = galaxy->dockLocations;
        for (const auto& location : galaxy->solarSystems[static_cast<std::size_t>(system - 1)]->allLocations) {
            total += 1;
            if (location->number < 0 || static_cast<std::size_t>(location->number) >= docks.size()) continue;
            const auto& dock = docks[static_cast<std::size_t>(location->number)];
            // A faction outside the list adds nothing.
            if (dock && dock->factionNumber > -1 && static_cast<std::size_t>(dock->factionNumber) < weights.size())
                weights[static_cast<std::size_t>(dock->factionNumber)] += 1.0;
        }
    }
    if (weights.size() > FactionDefinition::FACTION_TRADERS) {
        // The traders' weight is set, not added to, so docks they hold do not raise their share,
        // though those docks remain in the total.
        weights[FactionDefinition::FACTION_TRADERS] = TRADERS_WEIGHT;
        total += TRADERS_WEIGHT;
    }
    if (total > 0)
        for (double& weight : weights) weight /= total;
    return weights;
}

int GalaxyScene::navigationSkill() const {
    if (!playerDefinition || playerDefinition->skills.size() <= PlayerDefinition::SKILL_NAVIGATION) return 0;
    return playerDefinition->skills[PlayerDefinition::SKILL_NAVIGATION];
}

double GalaxyScene::distanceToPlayer(const Entity& e) const {
    // Without a player everything counts as far away, so the clearance tests pass.
    if (!playerIcon) return 1e9;
    const double dx = e.position->x - playerIcon->position->x, dy = e.position->y - playerIcon->position->y;
    return std::sqrt(dx * dx + dy * dy);
}

// Ends are compared by address, so the planet must be the very icon the lane holds, not another
// with the same number.
bool GalaxyScene::endOfLane(const PlanetIcon& planet, bool dangerOnly) const {
    return std::any_of(lanes_.begin(), lanes_.end(), [&](const auto& lane) {
        return (!dangerOnly || lane->isDangerLane()) && (lane->planetA.get() == &planet || lane->planetB.get() == &planet);
    });
}

// Tells whether a ship may be put on a place. ignoreRules lifts the limits on occupied places,
// beacons and dead space, but not those on jump gates, the player's own place or target, and the
// clearance around the player.
bool GalaxyScene::placeable(const PlanetIcon& p, ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly,
                            bool hostileAtAnyLane) const {
    if (!ignoreRules && const_cast<PlanetIcon&>(p).hasNpcShip()) return false;
    if (p.isJumpGate) return false;
    if (playerIcon && (playerIcon->target.get() == &p || playerIcon->onPlanet.get() == &p)) return false;
    if (distanceToPlayer(p) < PLAYER_CLEARANCE) return false;
    const bool beacon = p.definition && p.definition->beacon;
    const bool deadSpace = p.definition && p.definition->deadSpace;
    if (!ignoreRules && beacon) return false;
    // Pirates lurk in dead space; everyone else keeps to the living planets. Only ships
    // count: crates, ruins and beacons lie anywhere.
    const bool pirate = faction == FactionDefinition::FACTION_PIRATES;
    // The two flags must agree: a pirate at a living planet and a trader in dead space are both
    // refused, while a pirate in dead space passes.
    if (!ignoreRules && kind == ShipKind::Plain && deadSpace != pirate) return false;
    return !dangerLaneOnly || endOfLane(p, true) || (hostileAtAnyLane && endOfLane(p, false));
}

// Chooses a kind, a faction and a place, in that order, since the place depends on the other two.
// Null is a normal result outside a system, while ships are held back or when no place was found,
// so callers must test it.
GalaxyScene::NpcShip GalaxyScene::createNpcShip(bool pirate, bool ignoreRules, bool dangerLaneOnly) {
    if ((createNoShips && !ignoreRules) || !solarSystem) return nullptr;
    // Worked out on first use and then kept for this scene, so later changes of dock ownership do
    // not alter the shares.
    if (factionWeights_.empty()) factionWeights_ = solarSystemFactions(worldNumber);
    ShipKind kind = ShipKind::Plain;
    if (!pirate) {
        for (const ShipKind chanceKind : {ShipKind::Crates, ShipKind::Ruins, ShipKind::Beacon}) {
            // The kinds are rolled in turn, so earlier ones are likelier: 10% crates, 9% ruins and
            // 8.1% beacons, about 27% together while the limit allows.
            if (core::PlainRandom::next() < CHANCE_KIND && countChanceShips() <= MAX_CHANCE_SHIPS) {
                kind = chanceKind;
                break;
            }
        }
    }
    int faction = pirate ? FactionDefinition::FACTION_PIRATES : Random::pickStackedProbabilities(factionWeights_);
    // This can replace pirates too, so asking for a pirate does not ensure one; the checks below
    // go by the final faction.
    if (inAct3() && core::PlainRandom::next() < 0.5) faction = FactionDefinition::FACTION_CONFEDERACY;
    // The ship is made once it has a place: a system short of places tries again every
    // tick, and a ship with a captain and fleet per try would be made only to be dropped.
    const Planet planet = findPlace(kind, faction, ignoreRules, dangerLaneOnly);
    if (!planet) return nullptr;
    const bool pirateShip = faction == FactionDefinition::FACTION_PIRATES;
    const auto& dock = planet->definition;
    const bool ambush = pirateShip && dock && !dock->beacon && dock->deadSpace && dock->targetSolarSystem == -1 &&
                        core::PlainRandom::next() < AMBUSH_CHANCE;
    if (pirateShip && playerIcon && playerIcon->onPlanet == planet) return nullptr;
    NpcShip ship = makeShip(kind);
    ship->setFaction(faction);
    ship->ambushMode = ambush;
    ship->onPlanet = planet;
    // Only crates, ruins and beacons roll for a chance encounter, at 30% and subject to the same
    // limit.
    if (kind != ShipKind::Plain) ship->chance = core::PlainRandom::next() < CHANCE_ENCOUNTER && countChanceShips() <= MAX_CHANCE_SHIPS;
    return ship;
}

GalaxyScene::NpcShip GalaxyScene::makeShip(ShipKind kind) {
    switch (kind) {
        case ShipKind::Crates: return galaxy::NpcShipCrates::create();
        case ShipKind::Ruins: return galaxy::NpcShipRuins::create();
        case ShipKind::Beacon: return galaxy::NpcShipBeacon::create();
        default: return NpcShipIcon::create();
    }
}

// Tries random planets and may draw the same one again, so it can return null although a fitting
// place exists. The number of tries limits the cost of a call.
GalaxyScene::Planet GalaxyScene::findPlace(ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly) {
    // While dead space is thinly held, a ship that will attack the player may wait at the
    // end of any lane, not only of a dangerous one. A new captain is hostile by his
    // faction's standing with the player alone.
    const bool hostile = kind == ShipKind::Plain && worldData &&
                         NpcShipIcon::factionHostileToPlayer(worldData->getFaction(faction).get());
    const bool hostileAtAnyLane = hostile && getDeadNpcCount() < DEAD_SHIPS_FOR_ANY_LANE;
    // The emptiness test also keeps randInt from being given an upper bound of -1.
    for (int attempt = 0; attempt < PLACEMENT_TRIES && !allPlanets.empty(); ++attempt) {
        const auto& candidate = allPlanets[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(allPlanets.size()) - 1))];
        if (placeable(*candidate, kind, faction, ignoreRules, dangerLaneOnly, hostileAtAnyLane)) return candidate;
    }
    return nullptr;
}

// Tosses a coin between breaking a lane and having a planet occupied. If the chosen sort has no
// candidate nothing happens, and the other is not tried in its place.
void GalaxyScene::createBigDanger() {
    if (createNoShips || !solarSystem) return;
    if (core::PlainRandom::next() < 0.5) {
        std::vector<std::shared_ptr<TradeLane>> candidates;
        for (const auto& lane : lanes_)
            if (!lane->isDangerous && lane->empty() && distanceToPlayer(*lane) > BIG_DANGER_CLEARANCE) candidates.push_back(lane);
        if (!candidates.empty())
            candidates[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(candidates.size()) - 1))]->broken = true;
        return;
    }
    std::vector<Planet> candidates;
    for (const auto& e : *entities->every<PlanetIcon>()) {
        const auto planet = std::static_pointer_cast<PlanetIcon>(e);
        const auto& dock = planet->definition;
        if (!dock || planet->isJumpGate || dock->dead || dock->fringePlanet || dock->deadSpace) continue;
        // The skill must exceed the planet's minimum: with navigation 3, planets of minimum 2
        // qualify and those of 3 do not. The clearance keeps the trouble from starting close to
        // the player.
        if (dock->minimumSkill < navigationSkill() && distanceToPlayer(*planet) > BIG_DANGER_CLEARANCE)
            candidates.push_back(planet);
    }
    if (!candidates.empty())
        candidates[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(candidates.size()) - 1))]->occupied = true;
}

}  // namespace scenes
