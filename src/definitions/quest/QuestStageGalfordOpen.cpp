#include "definitions/quest/QuestStageGalfordOpen.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

namespace {

constexpr int GUARDS_AT = 100;
constexpr int OPEN_AT = 400;
constexpr int CONVOY_FROM = 600;
constexpr int CONVOY_STEP = 100;
constexpr int CONVOY_SHIPS = 5;
constexpr int DONE_AFTER = 2500;
constexpr int GUARD_PLANETS[] = {160, 159, 161, 164, 157};
constexpr int CONVOY_ROUTE[] = {160, 159, 157, 66, 64, 4, 59, 61, 6};

void placeOn(scenes::GalaxyScene& gs, galaxy::NpcShipIcon& ship, int number) {
    for (const auto& icon : gs.allPlanets)
        if (icon && icon->number == number) ship.onPlanet = icon;
}

}  // namespace

void QuestStageGalfordOpen::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    setMarkerOnPlanet(MARKED_PLANET);
    if (gs->worldNumber != SYSTEM) return;
    ++ticks;
    if (ticks == GUARDS_AT) placeGuards(*gs);
    if (ticks == OPEN_AT)
        if (const auto player = GameWorld::currentPlayer()) player->galfordOpen = true;
    for (int i = 0; i < CONVOY_SHIPS; ++i)
        if (ticks == CONVOY_FROM + CONVOY_STEP * i) sendConvoyShip(*gs);
    if (ticks > DONE_AFTER) done = true;
}

void QuestStageGalfordOpen::placeGuards(scenes::GalaxyScene& gs) {
    for (int planet : GUARD_PLANETS) {
        const auto ship = gs.createNpcShip(true, true);
        if (!ship) continue;
        ship->setFaction(factions::FactionDefinition::FACTION_TRICORP, 2.0);
        placeOn(gs, *ship, planet);
        ship->stationary = true;
    }
}

void QuestStageGalfordOpen::sendConvoyShip(scenes::GalaxyScene& gs) {
    const auto ship = gs.createNpcShip(true, true);
    if (!ship) return;
    ship->setFaction(factions::FactionDefinition::FACTION_NEUTRAL, 2.0);
    placeOn(gs, *ship, MARKED_PLANET);
    ship->flyQueue = std::make_shared<std::vector<int>>(std::begin(CONVOY_ROUTE), std::end(CONVOY_ROUTE));
    ship->chasingPlayerPermanently = false;
}

CORE_REGISTER(QuestStageGalfordOpen) {
    CORE_ADD_FIELDS(QuestStageGalfordOpen, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
