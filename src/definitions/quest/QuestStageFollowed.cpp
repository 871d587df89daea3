#include "definitions/quest/QuestStageFollowed.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"

namespace definitions::quest {

void QuestStageFollowed::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap()) return;
    if (interfaceClear()) ++ticks;
    if (ticks <= delay || done) return;
    if (planetInSolarSystem(planet)) {
        const auto follower = scenes.makeShip(QuestScenes::ShipMake::Plain,
                                              faction == -1 ? factions::FactionDefinition::FACTION_PIRATES : faction);
        ship = follower;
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
        if (captain) captain->redoShip();
    }
    done = true;
}

CORE_REGISTER(QuestStageFollowed) {
    CORE_ADD_FIELDS(QuestStageFollowed, planet, name, level, delay, faction, noFollow, ship, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "name", "level", "planet", "delay",
            "faction", "noFollow"});
}

}  // namespace definitions::quest
