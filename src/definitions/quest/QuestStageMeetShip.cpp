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
    if (!galaxyScene()) return;
    if (ship && ship->getScene() != qor::Machine::currentlyUpdatingScene) ship = nullptr;
    if (!planetInSolarSystem(planeta)) {
        setMarkerOnPlanet(planeta);
        return;
    }
    if (!ship) {
        ship = crates > 0 ? galaxy::NpcShipBeacon::create() : galaxy::NpcShipIcon::create();
        ship->setFaction(factions::FactionDefinition::FACTION_NEUTRAL);
        ship->chance = true;
        ship->hoverA = getPlanet(planeta);
        ship->hoverB = getPlanet(planetb);
        ship->onPlanet = ship->hoverA;
        ship->questStage = self<QuestStage>();
        ship->createQuestBattle = true;
        if (!name.empty() && ship->character) ship->character->name = name;
    }
    markerEntity = ship;
}

CORE_REGISTER(QuestStageMeetShip) {
    CORE_ADD_FIELDS(QuestStageMeetShip, planeta, planetb, name, crates, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "planeta", "planetb", "name", "payment", "crates"});
}

}  // namespace definitions::quest
