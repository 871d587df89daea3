/*
 * An update on the map first looks for the chased ship: alive, it is marked; gone, it ends the
 * stage. With neither, the planet chain is read, and the player is led to the first planet or, in
 * its system, makeShip builds the ship and gives it its flight. ship and shipMap carry the result
 * to later updates.
 */
#include "definitions/quest/QuestStageChase.h"

#include "core/Trace.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/game/Entity.h"
#include "qor/tools/Reflection.h"

namespace definitions::quest {

void QuestStageChase::update(QuestDefinition&) {
    if (!running().onMap()) return;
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
    // Only an unreadable first entry stops the chase, since it decides the system; later ones are
    // dropped below, so "4,x,9" queues 4 and 9.
    if (!parseWhole(chain.front(), first)) {
        CORE_TRACE("bad chase planet: " + chain.front());
        return;
    }
    if (!planetInSolarSystem(first)) {
        setMarkerOnPlanet(first);
        return;
    }
    // The chase can start more than once, and without this the chain would be appended to the old
    // one.
    planetQueue.clear();
    for (const auto& piece : chain) {
        int number = 0;
        if (parseWhole(piece, number)) planetQueue.push_back(number);
    }
    makeShip();
}

void QuestStageChase::makeShip() {
    auto& scenes = running();
    const int flown = faction == -1 ? factions::FactionDefinition::FACTION_NEUTRAL : faction;
    const auto made = scenes.makeShip(QuestScenes::ShipMake::Plain, flown);
    ship = made;
    shipMap = runningScene();
    if (const auto captain = scenes.captainOf(made)) {
        if (!name.empty()) captain->name = name;
        overrideShip(*captain);
    }
    QuestScenes::ShipOrders orders;
    orders.chance = true;
    // Planets of the chain that are not on this map are left out of its flight.
    std::vector<Planet> stops;
    for (int number : planetQueue)
        if (auto icon = getPlanet(number)) stops.push_back(std::move(icon));
        else CORE_TRACE("chase planet not on the map: " + std::to_string(number));
    orders.onPlanet = stops.empty() ? nullptr : stops.front();
    // A route needs two stops. If 4, 9 and 12 are queued and 9 is not on the map, the ship starts
    // at 4 and is routed through 4 and 12; a single stop only places it.
    orders.flyQueue = stops.size() >= 2 ? scenes.routeThrough(stops) : nullptr;
    orders.questStage = self<QuestStage>();
    orders.speed = speedMult;
    orders.noCollideTicks = NO_COLLIDE_TICKS;
    orders.allowGeneralAttacks = false;
    scenes.orderShip(made, orders);
}

void QuestStageChase::overrideShip(character::CharacterDefinition& captain) {
    if (shipOverride == -1) return;
    const auto& table = definitions::ship::ShipDefinition::allDefinitions;
    // The negative test must precede the cast, which would turn a negative number into a huge
    // index. Empty table slots are refused too, and the generated ship is then kept.
    if (!table || shipOverride < 0 || static_cast<std::size_t>(shipOverride) >= table->size() ||
        !(*table)[static_cast<std::size_t>(shipOverride)]) {
        CORE_TRACE("ship override outside the ship table: " + std::to_string(shipOverride));
        return;
    }
    const auto hull = qor::tools::Reflection::copyAs((*table)[static_cast<std::size_t>(shipOverride)]);
    if (!hull) return;
    if (captain.ships.empty())
        captain.ships.push_back(hull);
    else
        captain.ships[0] = hull;
    // The captain's target level has to match the hull just given to him, not the generated one.
    captain.targetShipLevel = hull->pilotingLevel;
}

CORE_REGISTER(QuestStageChase) {
    CORE_ADD_FIELDS(QuestStageChase, planets, speedMult, name, shipOverride, faction, ship, planetQueue)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "planets", "speedMult", "name",
            "shipOverride", "faction"});
}

}  // namespace definitions::quest
