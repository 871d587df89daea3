#include "galaxy/PlanetIcon.h"

#include <algorithm>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "scenes/GalaxyScene.h"

namespace galaxy {

using definitions::character::PlayerDefinition;

namespace {

// The world's dock record of that number, or none.
PlanetIcon::Dock worldDock(int number) {
    const auto world = base::WorldData::_singleton;
    if (!world || !world->definition || world->definition->galaxies.empty() || number < 0) return nullptr;
    const auto& docks = world->definition->galaxies.front()->dockLocations;
    return static_cast<std::size_t>(number) < docks.size() ? docks[static_cast<std::size_t>(number)] : nullptr;
}

}  // namespace

PlanetIcon::Ptr PlanetIcon::create() {
    auto icon = std::make_shared<PlanetIcon>();
    icon->construct();
    return icon;
}

void PlanetIcon::construct() {
    GalaxyEntity::construct();
    pickByPixel = false;
    if (base::WorldData::_singleton) playerDefinition = base::WorldData::_singleton->player;
}

void PlanetIcon::_init() {
    if (definition) {
        galaxyNumber = definition->number / 1000;
        planetNumber = definition->number % 1000;
    }
    canTravel(true);
    anySurroundingReachable(true);
    dockLocationDefinition = worldDock(number);
}

void PlanetIcon::cleanUp() {
    GalaxyEntity::cleanUp();
    // Lanes and neighbours refer back to this icon, and the player's quest stages may point at it.
    playerDefinition = nullptr;
    connections.clear();
    connectedPlanets.clear();
    allSurroundingPlanets.clear();
    noTravelEntity = nullptr;
}

int PlanetIcon::navigationSkill() const {
    if (!playerDefinition || playerDefinition->skills.size() <= PlayerDefinition::SKILL_NAVIGATION) return 0;
    return playerDefinition->skills[PlayerDefinition::SKILL_NAVIGATION];
}

bool PlanetIcon::_canTravel() {
    const auto scene = galaxy();
    bool v = !scene || !scene->solarSystem || scene->allPlanetsRevealed;
    if (definition) v = definition->minimumSkill <= navigationSkill();
    if (scene && scene->playerIcon && scene->playerIcon->onPlanet.get() == this) v = true;
    return v;
}

bool PlanetIcon::canTravel(bool force) {
    if (internalTicks > _canTravelTicks || force) {
        _canTravelTicks = internalTicks + TRAVEL_CACHE_TICKS;
        _canTravelValue = _canTravel();
    }
    return _canTravelValue;
}

bool PlanetIcon::anySurroundingReachable(bool force) {
    if (internalTicks > _surroundingAvailableTicks || force) {
        _surroundingAvailableTicks = internalTicks + TRAVEL_CACHE_TICKS;
        _surroundingAvailableValue = std::any_of(allSurroundingPlanets.begin(), allSurroundingPlanets.end(),
                                                 [](const Ptr& p) { return p->canTravel(); });
    }
    return _surroundingAvailableValue;
}

int PlanetIcon::unlockTime() {
    int t = BASE_UNLOCK_TICKS;
    if (definition && definition->beacon) t = BEACON_UNLOCK_TICKS;
    if (definition && definition->deadSpace) t = DEAD_SPACE_UNLOCK_TICKS;
    const auto record = worldDock(definition ? definition->number : number);
    const int required = record ? record->minimumSkill : 0;
    return t * std::max(1, required - navigationSkill());
}

std::string PlanetIcon::getUniqueId() {
    if (unique_id.empty()) {
        const int skill = dockLocationDefinition ? dockLocationDefinition->minimumSkill : 0;
        unique_id = std::to_string(galaxyNumber) + "/" + std::to_string(planetNumber) + "/" +
                    std::to_string(unlockTime()) + "/" + std::to_string(skill);
    }
    return unique_id;
}

void PlanetIcon::unlock() {
    if (!playerDefinition || galaxyNumber < 0 || planetNumber < 0) return;
    // Systems and planets past the rows the profile holds grow the table.
    auto& rows = playerDefinition->planetsUnlocked;
    const auto g = static_cast<std::size_t>(galaxyNumber);
    const auto p = static_cast<std::size_t>(planetNumber);
    if (rows.size() <= g) rows.resize(g + 1);
    if (rows[g].size() <= p) rows[g].resize(p + 1);
    rows[g][p] = 1.0;
}

void PlanetIcon::updateConnectedPlanets() {
    if (!connectedPlanets.empty()) connectedPlanets = {};
    for (const auto& lane : connections) {
        if (!lane->planetA || !lane->planetB) continue;
        if (lane->planetA->alpha < SHOWN_ALPHA || lane->planetB->alpha < SHOWN_ALPHA) continue;
        connectedPlanets.push_back(lane->planetA.get() == this ? lane->planetB : lane->planetA);
    }
}

bool PlanetIcon::connectsTo(const Ptr& p) {
    if (p.get() == this) return true;
    return std::any_of(connections.begin(), connections.end(),
                       [&p](const std::shared_ptr<TradeLane>& l) { return l->planetA == p || l->planetB == p; });
}

CORE_FIELDS(PlanetIcon, unique_id, galaxyNumber, planetNumber, playerDefinition, dockLocationDefinition, number, name,
            faction, definition, isJumpGate, playerClose, connections, connectedPlanets, allSurroundingPlanets,
            noTravelEntity, _surroundingAvailableTicks, _surroundingAvailableValue, _canTravelTicks, _canTravelValue)

}  // namespace galaxy
