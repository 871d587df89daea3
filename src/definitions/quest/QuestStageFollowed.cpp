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
    if (ticks <= delay || done) return;
    if (planetInSolarSystem(planet)) {
        const auto follower = galaxy::NpcShipIcon::create();
        ship = follower;
        follower->setFaction(faction == -1 ? factions::FactionDefinition::FACTION_PIRATES : faction);
        if (follower->character) {
            follower->character->targetShipLevel = level;
            follower->character->name = name;
        }
        if (noFollow == 0) {
            follower->chasingPlayerPermanently = true;
            follower->hostile = true;
        } else if (noFollow == 1) {
            follower->forceNotHostile = true;
        }
        follower->onPlanet = getPlanet(planet);
        follower->chanceSpeedMult = 0.8;
        follower->createQuestBattle = true;
        if (follower->character) follower->character->redoShip();
    }
    done = true;
}

CORE_REGISTER(QuestStageFollowed) {
    CORE_ADD_FIELDS(QuestStageFollowed, planet, name, level, delay, faction, noFollow, ship, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "name", "level", "planet", "delay",
            "faction", "noFollow"});
}

}  // namespace definitions::quest
