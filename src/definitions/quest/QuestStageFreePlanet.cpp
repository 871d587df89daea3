/*
 * Keeps parallel lists of planet numbers, occupiers and freed flags, joined by index. Each update
 * on the map first occupies planets that need it, then marks living occupiers and records the gone
 * ones as freed, and last checks whether an unfreed valid planet remains.
 */
#include "definitions/quest/QuestStageFreePlanet.h"

#include "core/Trace.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"

namespace definitions::quest {

void QuestStageFreePlanet::readList() {
    listRead_ = true;
    for (const auto& piece : split(planet)) {
        int number = -1;
        if (!parseWhole(piece, number)) {
            CORE_TRACE("bad planet to free: " + piece);
            // A bad entry keeps its slot, so "12,x,7" becomes 12, -1, 7 and the lists stay
            // aligned.
            number = -1;
        }
        planetNumbers_.push_back(number);
    }
    destroyed.assign(planetNumbers_.size(), false);
    ships.assign(planetNumbers_.size(), EntityRef());
}

void QuestStageFreePlanet::update(QuestDefinition&) {
    // The markers are appended anew below, so old ones must go first or they would pile up with
    // each update.
    clearMarkers();
    if (!listRead_) readList();
    if (!running().onMap()) return;
    // A planet whose occupier is neither here nor gone from here is occupied on this map.
    for (std::size_t i = 0; i < planetNumbers_.size(); ++i)
        if (!destroyed[i] && !aliveHere(ships[i]) && !goneHere(ships[i], fleetMap)) occupy(i);
    // While the interface is not clear, no occupier is marked or counted as gone, though
    // occupation above still goes on.
    const bool clear = interfaceClear();
    for (std::size_t i = 0; clear && i < ships.size(); ++i) {
        if (const auto occupier = aliveHere(ships[i])) {
            markerEntities->push_back(occupier);
        } else if (goneHere(ships[i], fleetMap)) {
            // The flag must be set along with the reset: an empty reference alone would not show
            // that the planet was freed, and it could be occupied again.
            destroyed[i] = true;
            ships[i].reset();
        }
    }
    // A planet that names nothing can never be freed; it does not hold the stage.
    bool all = true;
    for (std::size_t i = 0; i < destroyed.size(); ++i)
        if (!destroyed[i] && planetNumbers_[i] >= 0) all = false;
    if (all) done = true;
}

void QuestStageFreePlanet::occupy(std::size_t i) {
    running().eachPlanet(planetNumbers_[i], QuestScenes::PlanetBy::Dock, [this, i](const EntityPtr& icon) {
        if (const auto fleet = running().occupy(icon, faction)) {
            ships[i] = fleet;
            fleetMap = runningScene();
        }
    });
}

CORE_REGISTER(QuestStageFreePlanet) {
    CORE_ADD_FIELDS(QuestStageFreePlanet, planet, faction, level, ships)
    b.save({"barText", "startDialog", "endDialog", "level", "payment", "planet", "faction", "description"});
}

}  // namespace definitions::quest
