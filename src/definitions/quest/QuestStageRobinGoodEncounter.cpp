#include "definitions/quest/QuestStageRobinGoodEncounter.h"

#include "galaxy/PlayerShipIcon.h"
#include "objects/Effect.h"
#include "qor/display/Particle.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

namespace {

constexpr int CLEAR_MAP = 1;
constexpr int PLACE_SHIPS = 5;
constexpr int FIRST_DIALOG = 300;
constexpr int FIRST_BLAST = 400;
constexpr int BLAST_STEP = 50;
constexpr int SECOND_DIALOG = 600;
constexpr int REMOVE_REST = 700;
constexpr int THIRD_DIALOG = 800;
constexpr int DONE = 1000;
constexpr int TRICORP_PLANETS[] = {3045, 3055, 3013, 3012};

template <class F> void eachNpcShip(scenes::GalaxyScene& gs, F&& f) {
    const auto list = *gs.entities->every<galaxy::NpcShipIcon>();  // a copy: removal edits the list
    for (const auto& entity : list) f(static_cast<galaxy::NpcShipIcon&>(*entity));
}

void blowUp(qor::game::Entity& ship) {
    const double x = ship.position->x, y = ship.position->y;
    objects::Effect::createFlash(x, y);
    objects::Effect::createExplosion(x, y);
    objects::Effect::createBigExplosion(x, y);
    ship.remove();
}

// The ship leaves the map trailing damage: no blast of its own.
void limpAway(qor::game::Entity& ship) {
    if (const auto smoke = ship.getHelper()->spawnParticle()) {
        smoke->x = ship.position->x;
        smoke->y = ship.position->y;
    }
    ship.remove();
}

}  // namespace

void QuestStageRobinGoodEncounter::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs || gs->worldNumber != SYSTEM) return;
    setMarkerOnPlanet(OUTLAW_PLANET);
    gs->allPlanetsRevealed = true;
    gs->createNoShips = true;
    if (ticks == CLEAR_MAP) eachNpcShip(*gs, [](galaxy::NpcShipIcon& ship) { ship.remove(); });
    if (!gs->guiLayerOK(0)) return;
    ++ticks;
    if (ticks == PLACE_SHIPS) placeShips(*gs);
    if (ticks == FIRST_DIALOG) {
        if (!playerNear(*gs))
            --ticks;
        else
            showDialog(121);
    }
    for (std::size_t i = 0; i < tricorpShips.size(); ++i)
        if (ticks == FIRST_BLAST + BLAST_STEP * static_cast<int>(i))
            if (const auto ship = tricorpShips[i].lock()) blowUp(*ship);
    if (ticks == SECOND_DIALOG) showDialog(122);
    if (ticks == REMOVE_REST) sendTricorpAway();
    if (ticks == THIRD_DIALOG) showDialog(123);
    if (ticks == DONE) done = true;
}

std::shared_ptr<galaxy::NpcShipIcon> QuestStageRobinGoodEncounter::stationaryShip(scenes::GalaxyScene& gs,
                                                                                  int faction, double multiplier,
                                                                                  int planetNumber) {
    auto ship = gs.createNpcShip(true, true);
    if (!ship) return nullptr;  // no place on this map: the scene goes on without it
    ship->setFaction(faction, multiplier);
    for (const auto& icon : gs.allPlanets)
        if (icon && icon->number == planetNumber) ship->onPlanet = icon;
    ship->stationary = true;
    return ship;
}

void QuestStageRobinGoodEncounter::placeShips(scenes::GalaxyScene& gs) {
    const auto outlaw = stationaryShip(gs, factions::FactionDefinition::FACTION_NEUTRAL, 8.0, OUTLAW_PLANET);
    if (outlaw && outlaw->character) outlaw->character->name = "Robin Good";
    robinShip = outlaw;
    tricorpShips.clear();
    for (int planet : TRICORP_PLANETS)
        tricorpShips.push_back(stationaryShip(gs, factions::FactionDefinition::FACTION_TRICORP, 2.0, planet));
}

bool QuestStageRobinGoodEncounter::playerNear(scenes::GalaxyScene& gs) const {
    // Without the outlaw's ship there is nothing to wait for.
    const auto outlaw = robinShip.lock();
    if (!outlaw || !gs.playerIcon) return true;
    return gs.playerIcon->getHelper()->distanceTo(*outlaw) <= NEAR;
}

void QuestStageRobinGoodEncounter::sendTricorpAway() {
    const auto gs = galaxyScene();
    eachNpcShip(*gs, [](galaxy::NpcShipIcon& ship) {
        if (ship.factionNumber == factions::FactionDefinition::FACTION_TRICORP) limpAway(ship);
    });
}

CORE_REGISTER(QuestStageRobinGoodEncounter) {
    CORE_ADD_FIELDS(QuestStageRobinGoodEncounter, ticks, robinShip, tricorpShips)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
