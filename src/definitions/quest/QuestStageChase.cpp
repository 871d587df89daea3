#include "definitions/quest/QuestStageChase.h"

#include "core/Trace.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "qor/Machine.h"
#include "qor/tools/Reflection.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageChase::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    if (const auto target = aliveHere(ship)) {
        markerEntity = target;
        return;
    }
    if (goneHere(ship, shipMap)) {
        if (interfaceClear()) setDone();
        return;
    }
    const auto chain = split(planets);
    int first = 0;
    if (!parseWhole(chain.front(), first)) {
        CORE_TRACE("bad chase planet: " + chain.front());
        return;
    }
    if (!planetInSolarSystem(first)) {
        setMarkerOnPlanet(first);
        return;
    }
    planetQueue.clear();
    for (const auto& piece : chain) {
        int number = 0;
        if (parseWhole(piece, number)) planetQueue.push_back(number);
    }
    makeShip(*gs);
}

void QuestStageChase::makeShip(scenes::GalaxyScene& gs) {
    const auto made = galaxy::NpcShipIcon::create();
    ship = made;
    shipMap = gs.self<scenes::GalaxyScene>();
    auto& quarry = *made;
    quarry.setFaction(faction == -1 ? factions::FactionDefinition::FACTION_NEUTRAL : faction);
    if (!name.empty() && quarry.character) quarry.character->name = name;
    overrideShip(quarry);
    quarry.chance = true;
    // Planets of the chain that are not on this map are left out of its flight.
    std::vector<Planet> stops;
    for (int number : planetQueue)
        if (auto icon = getPlanet(number)) stops.push_back(std::move(icon));
        else CORE_TRACE("chase planet not on the map: " + std::to_string(number));
    quarry.onPlanet = stops.empty() ? nullptr : stops.front();
    quarry.flyQueue = nullptr;
    if (stops.size() >= 2 && gs.pathfinding) {
        auto queue = std::make_shared<std::vector<int>>();
        for (std::size_t i = 0; i + 1 < stops.size(); ++i)
            if (const auto route = gs.pathfinding->pathfind(stops[i], stops[i + 1]))
                for (const auto& icon : *route)
                    if (icon) queue->push_back(icon->number);
        quarry.flyQueue = queue;
    }
    quarry.questStage = self<QuestStage>();
    quarry.chanceSpeedMult = speedMult;
    quarry.noCollideTicks = NO_COLLIDE_TICKS;
    quarry.allowGeneralAttacks = false;
}

void QuestStageChase::overrideShip(galaxy::NpcShipIcon& quarry) {
    if (shipOverride == -1 || !quarry.character) return;
    const auto& table = definitions::ship::ShipDefinition::allDefinitions;
    if (!table || shipOverride < 0 || static_cast<std::size_t>(shipOverride) >= table->size() ||
        !(*table)[static_cast<std::size_t>(shipOverride)]) {
        CORE_TRACE("ship override outside the ship table: " + std::to_string(shipOverride));
        return;
    }
    const auto hull = qor::tools::Reflection::copyAs((*table)[static_cast<std::size_t>(shipOverride)]);
    if (!hull) return;
    auto& captain = *quarry.character;
    if (captain.ships.empty())
        captain.ships.push_back(hull);
    else
        captain.ships[0] = hull;
    captain.targetShipLevel = hull->pilotingLevel;
}

CORE_REGISTER(QuestStageChase) {
    CORE_ADD_FIELDS(QuestStageChase, planets, speedMult, name, shipOverride, faction, ship, planetQueue)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "planets", "speedMult", "name",
            "shipOverride", "faction"});
}

}  // namespace definitions::quest
