#include "definitions/quest/QuestStageFreePlanet.h"

#include "core/Trace.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "qor/game/Entity.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageFreePlanet::readList() {
    listRead_ = true;
    for (const auto& piece : split(planet)) {
        int number = -1;
        if (!parseWhole(piece, number)) {
            CORE_TRACE("bad planet to free: " + piece);
            number = -1;
        }
        planetNumbers_.push_back(number);
    }
    destroyed.assign(planetNumbers_.size(), false);
    ships.assign(planetNumbers_.size(), nullptr);
}

void QuestStageFreePlanet::update(QuestDefinition&) {
    clearMarkers();
    if (!listRead_) readList();
    const auto gs = galaxyScene();
    if (!gs) return;
    for (auto& ship : ships)
        if (ship && ship->getScene() != qor::Machine::currentlyUpdatingScene) ship = nullptr;
    for (std::size_t i = 0; i < planetNumbers_.size(); ++i)
        if (!destroyed[i] && !ships[i]) occupy(*gs, i);
    const bool clear = interfaceClear();
    for (std::size_t i = 0; i < ships.size(); ++i) {
        if (!clear || !ships[i]) continue;
        markerEntities->push_back(ships[i]);
        if (ships[i]->_removed) {
            destroyed[i] = true;
            ships[i] = nullptr;
        }
    }
    // A planet that names nothing can never be freed; it does not hold the stage.
    bool all = true;
    for (std::size_t i = 0; i < destroyed.size(); ++i)
        if (!destroyed[i] && planetNumbers_[i] >= 0) all = false;
    if (all) done = true;
}

void QuestStageFreePlanet::occupy(scenes::GalaxyScene& gs, std::size_t i) {
    for (const auto& icon : gs.allPlanets) {
        if (!icon || !icon->definition || icon->definition->number != planetNumbers_[i]) continue;
        icon->occupied = true;
        icon->occupationFaction = faction;
        icon->occupationGeneralAttacks = false;
        if (icon->occupationShip) ships[i] = icon->occupationShip;
    }
}

CORE_REGISTER(QuestStageFreePlanet) {
    CORE_ADD_FIELDS(QuestStageFreePlanet, planet, faction, level, ships)
    b.save({"barText", "startDialog", "endDialog", "level", "payment", "planet", "faction", "description"});
}

}  // namespace definitions::quest
