#include "definitions/quest/QuestStageMeetShip.h"

#include "galaxy/NpcShipBeacon.h"
#include "qor/Machine.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageMeetShip::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    if (!planetInSolarSystem(planeta)) {
        setMarkerOnPlanet(planeta);
        return;
    }
    auto met = aliveHere(ship);
    if (!met && goneHere(ship, shipMap)) return;  // met, or lost: nothing more to show here
    if (!met) {
        met = crates > 0 ? galaxy::NpcShipBeacon::create() : galaxy::NpcShipIcon::create();
        met->setFaction(factions::FactionDefinition::FACTION_NEUTRAL);
        met->chance = true;
        met->hoverA = getPlanet(planeta);
        met->hoverB = getPlanet(planetb);
        met->onPlanet = met->hoverA;
        met->questStage = self<QuestStage>();
        met->createQuestBattle = true;
        if (!name.empty() && met->character) met->character->name = name;
        ship = met;
        shipMap = gs;
    }
    markerEntity = met;
}

CORE_REGISTER(QuestStageMeetShip) {
    CORE_ADD_FIELDS(QuestStageMeetShip, planeta, planetb, name, crates, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "planeta", "planetb", "name", "payment", "crates"});
}

}  // namespace definitions::quest
