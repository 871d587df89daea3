#include "definitions/quest/QuestStageLandOnPlanet.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

namespace {

int factionOrPirates(int faction) { return faction == -1 ? factions::FactionDefinition::FACTION_PIRATES : faction; }

}  // namespace

int QuestStageLandOnPlanet::gateSystem(int gate) {
    switch (gate) {
        case 25:
        case 2003: return 2;
        case 26: return 4;
        case 1026: return 3;
        case 1025:
        case 3003: return 1;
        default: return 0;
    }
}

void QuestStageLandOnPlanet::update(QuestDefinition&) {
    if (const auto ds = dockedScene()) {
        if (ds->ticks > DOCKED_TICKS && dockNumber(*ds) == planet) done = true;
        return;
    }
    const auto gs = galaxyScene();
    if (!gs) return;
    const int gateTarget = gateSystem(planet);
    if (gateTarget != 0 && gs->worldNumber == gateTarget) done = true;
    updateChasing();
    setMarkerOnPlanet(planet);
    for (const auto& icon : gs->allPlanets) {
        if (!icon || !icon->definition || icon->definition->number != planet) continue;
        if (!setOccupied && occupiedLevel != 0) {
            icon->occupied = true;
            setOccupied = true;
        }
        if (ambushLevel >= 1 && !createdAmbush && gs->playerIcon &&
            gs->playerIcon->getHelper()->distanceTo(*icon) < AMBUSH_DISTANCE)
            springAmbush(icon);
    }
}

void QuestStageLandOnPlanet::springAmbush(const Planet& icon) {
    createdAmbush = true;
    auto ship = galaxy::NpcShipIcon::create();
    ship->setFaction(factionOrPirates(ambushFaction));
    if (ship->character) {
        ship->character->targetShipLevel = ambushLevel;
        ship->character->redoShip();
    }
    ship->chasingPlayer = true;
    ship->onPlanet = icon;
    ship->chanceSpeedMult = HUNTER_SPEED;
    if (ambushDialog != -1) showDialog(ambushDialog - 1);
}

void QuestStageLandOnPlanet::updateChasing() {
    const auto gs = galaxyScene();
    if (chaseFrequency <= 0 || !gs) return;
    int hunting = 0;
    for (const auto& entity : *gs->entities->every<galaxy::NpcShipIcon>()) {
        const auto& ship = static_cast<const galaxy::NpcShipIcon&>(*entity);
        if (ship.chasingPlayer || ship.searching || ship.chasingPlayerPermanently) ++hunting;
    }
    if (hunting >= chaseFrequency) return;
    const auto ship = gs->createNpcShip(true, true);
    if (!ship) return;
    ship->setFaction(factionOrPirates(chaseFaction));
    if (ship->character) {
        ship->character->targetShipLevel = chaseLevel;
        ship->character->redoShip();
    }
    ship->chasingPlayerPermanently = true;
    ship->chanceSpeedMult = HUNTER_SPEED;
    if (chaseEye != 0) {
        ship->searching = true;
        ship->chasingPlayer = false;
    }
}

CORE_REGISTER(QuestStageLandOnPlanet) {
    CORE_ADD_FIELDS(QuestStageLandOnPlanet, planet, ambushLevel, ambushDialog, ambushFaction, chaseFrequency, chaseLevel, chaseFaction, occupiedLevel,
                    chaseEye, createdAmbush, setOccupied)
    b.save({"barText", "planet", "startDialog", "endDialog", "description", "payment", "ambushLevel", "ambushDialog",
            "chaseFrequency", "chaseLevel", "occupiedLevel", "ambushFaction", "chaseFaction", "chaseEye"});
}

}  // namespace definitions::quest
