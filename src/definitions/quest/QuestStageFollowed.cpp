/*
 * Runs in two phases split by hunting. Before it is set, update counts the delay and calls
 * placeShip once; afterwards each update goes to followHunter, which marks the ship until it is
 * missing or at rest.
 */
#include "definitions/quest/QuestStageFollowed.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"

namespace definitions::quest {

void QuestStageFollowed::update(QuestDefinition&) {
    // The done test matters for a ship that does not hunt: hunting stays false, so another update
    // would place a second one.
    if (!running().onMap() || done) return;
    if (hunting) {
        followHunter();
        return;
    }
    if (interfaceClear()) ++ticks;
    // With a delay of 100 the ship comes on the 101st counted tick; even a delay of 0 needs one
    // tick with a clear interface.
    if (ticks <= delay) return;
    if (!planetInSolarSystem(planet) || !placeShip()) done = true;
}

void QuestStageFollowed::followHunter() {
    auto& scenes = running();
    const auto hunter = aliveHere(ship);
    if (!hunter) {
        // Beaten and gone, or left on a map the player has flown away from.
        done = true;
        return;
    }
    markerEntity = hunter;
    if (!scenes.shipRests(hunter)) return;
    QuestScenes::ShipOrders orders;
    // The permanent chase is called off before the stage ends, as no later update will give this
    // ship orders.
    orders.chasingPlayerPermanently = false;
    scenes.orderShip(hunter, orders);
    done = true;
}

bool QuestStageFollowed::placeShip() {
    auto& scenes = running();
    const auto follower = scenes.makeShip(QuestScenes::ShipMake::Plain,
                                          faction == -1 ? factions::FactionDefinition::FACTION_PIRATES : faction);
    ship = follower;
    if (!follower) return false;
    const auto captain = scenes.captainOf(follower);
    if (captain) {
        captain->targetShipLevel = level;
        captain->name = name;
    }
    QuestScenes::ShipOrders orders;
    if (noFollow == 0) {
        orders.chasingPlayerPermanently = true;
        orders.hostile = true;
    } else if (noFollow == 1) {
        orders.forceNotHostile = true;
    }
    orders.onPlanet = getPlanet(planet);
    orders.speed = 0.8;
    orders.createQuestBattle = true;
    scenes.orderShip(follower, orders);
    // Rebuilds the captain's ship after targetShipLevel was set above; earlier, it would not see
    // the new level.
    if (captain) captain->redoShip();
    // The ship stays on the map; false only tells update that there is no hunter to wait for.
    if (noFollow != 0) return false;
    hunting = true;
    markerEntity = follower;
    return true;
}

CORE_REGISTER(QuestStageFollowed) {
    CORE_ADD_FIELDS(QuestStageFollowed, planet, name, level, delay, faction, noFollow, ship, hunting, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "name", "level", "planet", "delay",
            "faction", "noFollow"});
}

}  // namespace definitions::quest
