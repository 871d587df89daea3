/*
 * Plays a timeline driven by ticks, which advances only while the map shows the stage's system.
 * Fixed counts place the guards, open the route and send the convoy, and a last limit ends the
 * stage. Both kinds of ship get their starting planet through placedOn, then their own orders on
 * top.
 */
#include "definitions/quest/QuestStageGalfordOpen.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestScenes.h"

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

// Orders that put a ship at the planet of that number, where the map has it.
QuestScenes::ShipOrders placedOn(int number) {
    QuestScenes::ShipOrders orders;
    // If the map lacks the planet, the callback does not run and onPlanet keeps its default.
    QuestScenes::installed().eachPlanet(number, QuestScenes::PlanetBy::Icon,
                                        [&orders](const QuestScenes::EntityPtr& icon) { orders.onPlanet = icon; });
    return orders;
}

}  // namespace

void QuestStageGalfordOpen::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap()) return;
    setMarkerOnPlanet(MARKED_PLANET);
    // The marker is set before this test so that it is also updated in other systems, where the
    // timeline stands still.
    if (scenes.mapSystem() != SYSTEM) return;
    ++ticks;
    // Equality is enough because ticks grows by exactly one per counted update, so each event
    // comes up once.
    if (ticks == GUARDS_AT) placeGuards();
    if (ticks == OPEN_AT)
        if (const auto player = GameWorld::currentPlayer()) player->galfordOpen = true;
    // Sends one ship each at ticks 600, 700, 800, 900 and 1000.
    for (int i = 0; i < CONVOY_SHIPS; ++i)
        if (ticks == CONVOY_FROM + CONVOY_STEP * i) sendConvoyShip();
    if (ticks > DONE_AFTER) done = true;
}

void QuestStageGalfordOpen::placeGuards() {
    auto& scenes = running();
    for (int planet : GUARD_PLANETS) {
        const auto ship =
            scenes.makeShip(QuestScenes::ShipMake::SpawnedAnywhere, factions::FactionDefinition::FACTION_TRICORP, 2.0);
        // A guard that could not be made is skipped, and the remaining planets still get theirs.
        if (!ship) continue;
        auto orders = placedOn(planet);
        orders.stationary = true;
        scenes.orderShip(ship, orders);
    }
}

void QuestStageGalfordOpen::sendConvoyShip() {
    auto& scenes = running();
    const auto ship =
        scenes.makeShip(QuestScenes::ShipMake::SpawnedAnywhere, factions::FactionDefinition::FACTION_NEUTRAL, 2.0);
    if (!ship) return;
    auto orders = placedOn(MARKED_PLANET);
    // Each ship receives its own copy of the route, so a change to one ship's queue cannot alter
    // another's.
    orders.flyQueue = std::make_shared<std::vector<int>>(std::begin(CONVOY_ROUTE), std::end(CONVOY_ROUTE));
    orders.chasingPlayerPermanently = false;
    scenes.orderShip(ship, orders);
}

CORE_REGISTER(QuestStageGalfordOpen) {
    CORE_ADD_FIELDS(QuestStageGalfordOpen, ticks)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
