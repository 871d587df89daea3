#include "definitions/quest/QuestStageFollowed.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageFollowed::update(QuestDefinition&) {
    if (!galaxyScene()) return;
    if (interfaceClear()) ++ticks;
    if (ticks <= delay || ship) return;
    if (planetInSolarSystem(planet)) {
        ship = galaxy::NpcShipIcon::create();
        ship->setFaction(faction == -1 ? factions::FactionDefinition::FACTION_PIRATES : faction);
        if (ship->character) {
            ship->character->targetShipLevel = level;
            ship->character->name = name;
        }
        if (noFollow == 0) {
            ship->chasingPlayerPermanently = true;
            ship->hostile = true;
        } else if (noFollow == 1) {
            ship->forceNotHostile = true;
        }
        ship->onPlanet = getPlanet(planet);
        ship->chanceSpeedMult = 0.8;
        ship->createQuestBattle = true;
        if (ship->character) ship->character->redoShip();
    }
    done = true;
}

CORE_REGISTER(QuestStageFollowed) {
    CORE_ADD_FIELDS(QuestStageFollowed, planet, name, level, delay, faction, noFollow, ship, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "name", "level", "planet", "delay",
            "faction", "noFollow"});
}

}  // namespace definitions::quest
