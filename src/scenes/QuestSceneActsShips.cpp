// The ships a quest stage places, orders and finds on the running map, and the battle a stage
// starts over it.

#include "definitions/character/PortraitNames.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageBattle.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "objects/Effect.h"
#include "qor/Machine.h"
#include "qor/display/Particle.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "scenes/BattleScene.h"
#include "scenes/GalaxyScene.h"
#include "scenes/QuestSceneActs.h"

namespace scenes {

namespace {

using galaxy::NpcShipIcon;
using galaxy::PlanetIcon;

// Gives null for a null entity as well as for one that is not a planet. orderShip relies on this
// to clear a planet field.
std::shared_ptr<PlanetIcon> questSceneActsPlanet(const QuestSceneActs::EntityPtr& entity) {
    return std::dynamic_pointer_cast<PlanetIcon>(entity);
}

// Each ship of another captain on the map, over a copy of the list: removal edits it.
template <class F> void questSceneActsEachShip(GalaxyScene& map, F&& f) {
    // The copy also holds shared pointers, so a ship that f removes stays alive until the loop is
    // over.
    const auto list = *map.entities->every<NpcShipIcon>();
    for (const auto& entity : list) f(static_cast<NpcShipIcon&>(*entity));
}

}  // namespace

// ---- Routes and the player's ship

std::shared_ptr<std::vector<int>> QuestSceneActs::routeThrough(const std::vector<EntityPtr>& stops) {
    // Joins the paths between neighbouring stops into one list of planet numbers. Stops A, B and C
    // give the path from A to B followed by the path from B to C, and a planet that appears in
    // both is listed twice. Null is returned only when there is no running map or it has no
    // pathfinding.
    const auto map = runningMap();
    if (!map || !map->pathfinding) return nullptr;
    auto queue = std::make_shared<std::vector<int>>();
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    // With no stops or a single one the loop does not run.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
        if (const auto route =
                map->pathfinding->pathfind(questSceneActsPlanet(stops[i]), questSceneActsPlanet(stops[i + 1])))
            for (const auto& icon : *route)
                if (icon) queue->push_back(icon->number);
    // A leg without a route adds nothing and does not stop the others, so the queue may be empty
    // or have a gap between stops.
    return queue;
}

QuestSceneActs::EntityPtr QuestSceneActs::playerShip() {
    const auto map = runningMap();
    return map ? map->playerIcon : nullptr;
}

bool QuestSceneActs::playerRestsAt(const EntityPtr& planet) {
    const auto map = runningMap();
    if (!map || !map->playerIcon || !planet) return false;
    const auto& ship = *map->playerIcon;
    // Being on the planet is not enough: a ship that already has a target is about to leave or
    // under way, and does not count as resting.
    return ship.onPlanet == planet && !ship.target;
}

// ---- Ships placed and ordered

QuestSceneActs::EntityPtr QuestSceneActs::makeShip(ShipMake make, std::optional<int> faction, double levelMultiplier) {
    // Makes the ship in the way the stage asks for, then applies the settings shared by all four
    // kinds. It needs a running map even for the plain ship and the beacon, which do not use it.
    const auto map = runningMap();
    if (!map) return nullptr;
    std::shared_ptr<NpcShipIcon> ship;
    switch (make) {
        case ShipMake::Plain: ship = NpcShipIcon::create(); break;
        case ShipMake::Beacon: ship = galaxy::NpcShipBeacon::create(); break;
        case ShipMake::Spawned: ship = map->createNpcShip(true); break;
        case ShipMake::SpawnedAnywhere: ship = map->createNpcShip(true, true); break;
    }
    // The level multiplier has an effect only together with a faction; without one it is ignored
    // and the ship keeps the faction it was made with.
    if (ship && faction) ship->setFaction(*faction, levelMultiplier);
    // A stage's ship is one its marker leads the player to: it never lies hidden in ambush,
    // where contact passes it by and only a chance search of its planet could meet it.
    if (ship) ship->ambushMode = false;
    return ship;
}

// Null stands for an entity that is not such a ship as well as for a ship without a character.
QuestSceneActs::Captain QuestSceneActs::captainOf(const EntityPtr& ship) {
    const auto npc = std::dynamic_pointer_cast<NpcShipIcon>(ship);
    return npc ? npc->character : nullptr;
}

void QuestSceneActs::orderShip(const EntityPtr& entity, const ShipOrders& orders) {
    // Applies only the orders that are filled in and leaves the ship's other settings alone. The
    // conditions test whether an order is present, not its value, so a hostile order holding false
    // is still written and makes the ship not hostile.
    const auto ship = std::dynamic_pointer_cast<NpcShipIcon>(entity);
    if (!ship) return;
    // An order that is present but holds null, or an entity that is not a planet, clears the
    // field. The two hover points work the same way.
    if (orders.onPlanet) ship->onPlanet = questSceneActsPlanet(*orders.onPlanet);
    if (orders.hoverA) ship->hoverA = questSceneActsPlanet(*orders.hoverA);
    if (orders.hoverB) ship->hoverB = questSceneActsPlanet(*orders.hoverB);
    if (orders.flyQueue) ship->flyQueue = *orders.flyQueue;
    // Unlike its neighbours this one is copied without being unwrapped, so an empty order leaves
    // the ship's stage as it is and cannot clear it.
    if (orders.questStage) ship->questStage = orders.questStage;
    if (orders.speed) ship->chanceSpeedMult = *orders.speed;
    if (orders.noCollideTicks) ship->noCollideTicks = *orders.noCollideTicks;
    if (orders.chance) ship->chance = *orders.chance;
    if (orders.hostile) ship->hostile = *orders.hostile;
    if (orders.forceNotHostile) ship->forceNotHostile = *orders.forceNotHostile;
    if (orders.chasingPlayer) ship->chasingPlayer = *orders.chasingPlayer;
    if (orders.chasingPlayerPermanently) ship->chasingPlayerPermanently = *orders.chasingPlayerPermanently;
    if (orders.searching) ship->searching = *orders.searching;
    if (orders.createQuestBattle) ship->createQuestBattle = *orders.createQuestBattle;
    if (orders.allowGeneralAttacks) ship->allowGeneralAttacks = *orders.allowGeneralAttacks;
    if (orders.stationary) ship->stationary = *orders.stationary;
}

// The battle record rests a ship the player fought or talked past (its battle cooldown).
bool QuestSceneActs::shipRests(const EntityPtr& entity) {
    const auto ship = std::dynamic_pointer_cast<NpcShipIcon>(entity);
    // A ship still in battle does not rest, even if its cooldown is already above zero.
    return ship && !ship->in_battle && ship->battle_cooldown > 0;
}

// ---- Ships found and sent off

int QuestSceneActs::huntersOnMap() {
    const auto map = runningMap();
    if (!map) return 0;
    int hunting = 0;
    for (const auto& entity : *map->entities->every<NpcShipIcon>()) {
        const auto& ship = static_cast<const NpcShipIcon&>(*entity);
        // The three flags are joined in one test, so a ship that is both chasing and searching
        // counts once.
        if (ship.chasingPlayer || ship.searching || ship.chasingPlayerPermanently) ++hunting;
    }
    return hunting;
}

void QuestSceneActs::clearShips() {
    if (const auto map = runningMap()) questSceneActsEachShip(*map, [](NpcShipIcon& ship) { ship.remove(); });
}

void QuestSceneActs::blowUp(const EntityPtr& ship) {
    if (!ship) return;
    // The place is read before the ship is removed, and the effects are separate from the ship, so
    // they do not depend on it staying on the map.
    const double x = ship->position->x, y = ship->position->y;
    objects::Effect::createFlash(x, y);
    objects::Effect::createExplosion(x, y);
    objects::Effect::createBigExplosion(x, y);
    ship->remove();
}

void QuestSceneActs::sendAway(int faction) {
    const auto map = runningMap();
    if (!map) return;
    // Each leaves trailing damage: no blast of its own.
    questSceneActsEachShip(*map, [faction](NpcShipIcon& ship) {
        if (ship.factionNumber != faction) return;
        // The smoke is optional: if no particle is given, the ship is still removed.
        if (const auto smoke = ship.getHelper()->spawnParticle()) {
            smoke->x = ship.position->x;
            smoke->y = ship.position->y;
        }
        ship.remove();
    });
}

// Only sets two flags on the map. Ships already there stay, and clearShips is the call that
// removes them.
void QuestSceneActs::quietMap() {
    const auto map = runningMap();
    if (!map) return;
    map->allPlanetsRevealed = true;
    map->createNoShips = true;
}

// ---- Battles

bool QuestSceneActs::startBattle(definitions::quest::QuestStageBattle& stage,
                                 definitions::quest::QuestDefinition& quest) {
    // Builds the battle from the stage's record and pushes it over the map. False means nothing
    // was built or pushed: no map is running, a dialog scene is up on it, or its machine is gone.
    // The caller can then simply ask again later.
    const auto map = runningMap();
    if (!map || map->hasDialogScene()) return false;
    const auto machine = map->machine.lock();
    if (!machine) return false;
    auto battle = BattleScene::create();
    auto enemy = definitions::character::CharacterDefinition::create();
    // The level and the name are set before redoShip, so that they are in place when the ship is
    // redone. Keep new settings the ship depends on above that call.
    enemy->targetShipLevel = stage.level;
    enemy->name = stage.name;
    enemy->redoShip();
    enemy->winText = stage.winText;
    enemy->loseText = stage.loseText;
    enemy->fleeText = stage.fleeText;
    enemy->enemyFleeText = stage.enemyFleeText;
    battle->enemy = enemy;
    // The stage keeps this as a number: 0 forbids fleeing and any other value allows it. As
    // questBattle is set below, the prompts' fleeAllowed answer rests on this flag alone.
    battle->allowFleeInQuest = stage.allowFlee != 0;
    // The battle gets the stage itself and not a copy, as it does with the quest below, so what it
    // changes there is seen by the quest.
    battle->doneQuest = stage.self<definitions::quest::QuestStage>();
    battle->fleeHealth = stage.fleeHealth;
    battle->endHealth = stage.endHealth;
    battle->extraLogic = stage.extraLogic;
    battle->questBattle = true;
    battle->mainQuest = quest.mainQuest;
    battle->questDefinition = quest.self<definitions::quest::QuestDefinition>();
    enemy->portraitName = definitions::character::PortraitNames::getPortrait(enemy->name);
    // Pushed last, so the machine receives a battle that is already filled in.
    machine->pushScene(battle);
    return true;
}

}  // namespace scenes
