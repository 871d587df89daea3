/*
 * Ends by docking at the planet or, for a number that stands for a gate, by reaching the system
 * behind it. Until then, updates on the map keep up the number of hunters, mark the planet and
 * look at its icon, where the occupation display and the ambush are each set off once. The
 * ambushers and hunters are built alike: make a ship, set its level, rebuild it, give orders.
 */
#include "definitions/quest/QuestStageLandOnPlanet.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"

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
        // 0 means the number is no gate, and such a stage can end only in port.
        default: return 0;
    }
}

void QuestStageLandOnPlanet::update(QuestDefinition&) {
    auto& scenes = running();
    if (scenes.inPort()) {
        // Being docked is not enough at once: the port's tick count must first exceed
        // DOCKED_TICKS.
        if (scenes.portTicks() > DOCKED_TICKS && dockNumber() == planet) done = true;
        return;
    }
    if (!scenes.onMap()) return;
    const int gateTarget = gateSystem(planet);
    // With planet 26, the stage ends when the map shows system 4. There is no return here, so the
    // rest of this update still runs.
    if (gateTarget != 0 && scenes.mapSystem() == gateTarget) done = true;
    updateChasing();
    setMarkerOnPlanet(planet);
    scenes.eachPlanet(planet, QuestScenes::PlanetBy::Dock, [this, &scenes](const EntityPtr& icon) {
        if (!setOccupied && occupiedLevel != 0) {
            scenes.showOccupied(icon);
            setOccupied = true;
        }
        if (ambushLevel < 1 || createdAmbush) return;
        const auto player = scenes.playerShip();
        if (player && player->getHelper()->distanceTo(*icon) < AMBUSH_DISTANCE) springAmbush(icon);
    });
}

void QuestStageLandOnPlanet::springAmbush(const Planet& icon) {
    // Set before anything else, so the ambush is tried only once, even if no captain is found for
    // the ship.
    createdAmbush = true;
    auto& scenes = running();
    const auto ship = scenes.makeShip(QuestScenes::ShipMake::Plain, factionOrPirates(ambushFaction));
    if (const auto captain = scenes.captainOf(ship)) {
        captain->targetShipLevel = ambushLevel;
        captain->redoShip();
    }
    QuestScenes::ShipOrders orders;
    orders.chasingPlayer = true;
    orders.onPlanet = icon;
    orders.speed = HUNTER_SPEED;
    scenes.orderShip(ship, orders);
    // The field counts dialogs from 1 and showDialog from 0, so 3 opens index 2; -1 means no
    // dialog.
    if (ambushDialog != -1) showDialog(ambushDialog - 1);
}

void QuestStageLandOnPlanet::updateChasing() {
    auto& scenes = running();
    if (chaseFrequency <= 0 || !scenes.onMap()) return;
    // Adds at most one hunter per update. With a limit of 3 and one hunter present, the gap is
    // filled over several updates, and losses are replaced the same way.
    if (scenes.huntersOnMap() >= chaseFrequency) return;
    const auto ship = scenes.makeShip(QuestScenes::ShipMake::SpawnedAnywhere, factionOrPirates(chaseFaction));
    if (!ship) return;
    if (const auto captain = scenes.captainOf(ship)) {
        captain->targetShipLevel = chaseLevel;
        captain->redoShip();
    }
    QuestScenes::ShipOrders orders;
    orders.chasingPlayerPermanently = true;
    orders.speed = HUNTER_SPEED;
    if (chaseEye != 0) {
        // Such a hunter starts out searching instead of chasing, while the permanent chase order
        // set above stays in force.
        orders.searching = true;
        orders.chasingPlayer = false;
    }
    scenes.orderShip(ship, orders);
}

CORE_REGISTER(QuestStageLandOnPlanet) {
    CORE_ADD_FIELDS(QuestStageLandOnPlanet, planet, ambushLevel, ambushDialog, ambushFaction, chaseFrequency, chaseLevel, chaseFaction, occupiedLevel,
                    chaseEye, createdAmbush, setOccupied)
    b.save({"barText", "planet", "startDialog", "endDialog", "description", "payment", "ambushLevel", "ambushDialog",
            "chaseFrequency", "chaseLevel", "occupiedLevel", "ambushFaction", "chaseFaction", "chaseEye"});
}

}  // namespace definitions::quest
