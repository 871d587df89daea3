/*
 * Each map tick either marks planeta, when the player is in another system, or keeps one ship
 * waiting there and points the marker at it. The ship is made on the first tick in the right
 * system; ship and shipMap then carry it from tick to tick, so that a later tick finds it again
 * instead of making a second one.
 */
#include "definitions/quest/QuestStageMeetShip.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"

namespace definitions::quest {

void QuestStageMeetShip::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap()) return;
    if (!planetInSolarSystem(planeta)) {
        setMarkerOnPlanet(planeta);
        return;
    }
    auto met = aliveHere(ship);
    if (!met && goneHere(ship, shipMap)) return;  // met, or lost: nothing more to show here
    if (!met) {
        // With crates at 3 a beacon is made, with 0 a plain ship.
        met = scenes.makeShip(crates > 0 ? QuestScenes::ShipMake::Beacon : QuestScenes::ShipMake::Plain,
                              factions::FactionDefinition::FACTION_NEUTRAL);
        QuestScenes::ShipOrders orders;
        orders.chance = true;
        orders.hoverA = getPlanet(planeta);
        orders.hoverB = getPlanet(planetb);
        orders.onPlanet = orders.hoverA;
        orders.questStage = self<QuestStage>();
        orders.createQuestBattle = true;
        scenes.orderShip(met, orders);
        if (const auto captain = scenes.captainOf(met); captain && !name.empty()) captain->name = name;
        // Stored together with the scene, because goneHere needs both to tell a lost ship from one
        // not yet made.
        ship = met;
        shipMap = runningScene();
    }
    markerEntity = met;
}

CORE_REGISTER(QuestStageMeetShip) {
    CORE_ADD_FIELDS(QuestStageMeetShip, planeta, planetb, name, crates, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "planeta", "planetb", "name", "payment", "crates"});
}

}  // namespace definitions::quest
