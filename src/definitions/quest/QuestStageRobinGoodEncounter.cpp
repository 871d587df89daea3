/*
 * Plays a scripted scene from one counter, ticks: update raises it and fires each step when its
 * number comes up. The ships are placed first, and later steps reach them through robinShip and
 * tricorpShips. The numbers must keep their order, since the dialogs, blasts and departure build
 * on the ships placed before them.
 */
#include "definitions/quest/QuestStageRobinGoodEncounter.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"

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

}  // namespace

void QuestStageRobinGoodEncounter::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap() || scenes.mapSystem() != SYSTEM) return;
    setMarkerOnPlanet(OUTLAW_PLANET);
    scenes.quietMap();
    // Tested before the count is raised, so it runs on the update after the first counted one, and
    // repeats while the interface holds the count at 1.
    if (ticks == CLEAR_MAP) scenes.clearShips();
    // The steps below follow the increment, so a blocked interface cannot make one of them fire
    // twice.
    if (!interfaceClear()) return;
    ++ticks;
    if (ticks == PLACE_SHIPS) placeShips();
    if (ticks == FIRST_DIALOG) {
        // Stepping back to 299 makes the next clear tick reach 300 and ask again, until the player
        // is near.
        if (!playerNear())
            --ticks;
        else
            showDialog(121);
    }
    // Four ships go at 400, 450, 500 and 550, before the dialog at 600. A ship already gone just
    // leaves its moment empty.
    for (std::size_t i = 0; i < tricorpShips.size(); ++i)
        if (ticks == FIRST_BLAST + BLAST_STEP * static_cast<int>(i))
            if (const auto ship = tricorpShips[i].lock()) scenes.blowUp(ship);
    if (ticks == SECOND_DIALOG) showDialog(122);
    if (ticks == REMOVE_REST) sendTricorpAway();
    if (ticks == THIRD_DIALOG) showDialog(123);
    if (ticks == DONE) done = true;
}

QuestStage::EntityPtr QuestStageRobinGoodEncounter::stationaryShip(int faction, double multiplier, int planetNumber) {
    auto& scenes = running();
    auto ship = scenes.makeShip(QuestScenes::ShipMake::SpawnedAnywhere, faction, multiplier);
    if (!ship) return nullptr;  // no place on this map: the scene goes on without it
    QuestScenes::ShipOrders orders;
    // If several icons match the number, the last one is used.
    scenes.eachPlanet(planetNumber, QuestScenes::PlanetBy::Icon,
                      [&orders](const EntityPtr& icon) { orders.onPlanet = icon; });
    orders.stationary = true;
    scenes.orderShip(ship, orders);
    return ship;
}

void QuestStageRobinGoodEncounter::placeShips() {
    const auto outlaw = stationaryShip(factions::FactionDefinition::FACTION_NEUTRAL, 8.0, OUTLAW_PLANET);
    if (const auto captain = running().captainOf(outlaw)) captain->name = "Robin Good";
    robinShip = outlaw;
    // Emptied first, because a ship's position in the list sets the time of its blast.
    tricorpShips.clear();
    for (int planet : TRICORP_PLANETS)
        tricorpShips.push_back(stationaryShip(factions::FactionDefinition::FACTION_TRICORP, 2.0, planet));
}

bool QuestStageRobinGoodEncounter::playerNear() const {
    // Without the outlaw's ship there is nothing to wait for.
    const auto outlaw = robinShip.lock();
    const auto player = running().playerShip();
    if (!outlaw || !player) return true;
    return player->getHelper()->distanceTo(*outlaw) <= NEAR;
}

// Goes by faction, not by tricorpShips, so it also reaches Tricorp ships this stage did not place.
void QuestStageRobinGoodEncounter::sendTricorpAway() {
    running().sendAway(factions::FactionDefinition::FACTION_TRICORP);
}

CORE_REGISTER(QuestStageRobinGoodEncounter) {
    CORE_ADD_FIELDS(QuestStageRobinGoodEncounter, ticks, robinShip, tricorpShips)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
