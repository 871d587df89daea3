/*
 * Carries out the bridge devices' effects on the battle. install ties each device's record class
 * to plain functions, which receive the device and its user, turn the user into a Ship and do
 * nothing when that fails. Acts on the ship alone set its fields, launching acts create munitions
 * or craft at its position, and acts on the other side walk the entities of the ship's scene and
 * compare sides. Strengths come from the device's attribute or from constants of its class.
 */
#include "battle/BridgeDeviceActs.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "base/WorldData.h"
#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "battle/Flare.h"
#include "battle/LootCrate.h"
#include "battle/Mine.h"
#include "battle/RepairDroid.h"
#include "battle/Ship.h"
#include "battle/ShipDisplay.h"
#include "battle/WeaponDroid.h"
#include "core/Number.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemCargoFlee.h"
#include "definitions/item/BridgeItemDistress.h"
#include "definitions/item/BridgeItemDrainShields.h"
#include "definitions/item/BridgeItemEmergencyRepair.h"
#include "definitions/item/BridgeItemFear.h"
#include "definitions/item/BridgeItemFlares.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/BridgeItemFleeStop.h"
#include "definitions/item/BridgeItemLargeBomb.h"
#include "definitions/item/BridgeItemLaserDrone.h"
#include "definitions/item/BridgeItemMediumBomb.h"
#include "definitions/item/BridgeItemOvercharge.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/BridgeItemSmallBomb.h"
#include "definitions/item/BridgeItemStun.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "definitions/item/ItemActions.h"
#include "definitions/ship/ShipDefinition.h"
#include "objects/TextNotifier.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace battle {

namespace {

namespace item = definitions::item;
using item::BridgeItem;
using EntityPtr = item::ItemActions::EntityPtr;
using Acts = item::ItemActions::DeviceActs;

// Notices over enemy ships are red.
constexpr std::uint32_t NOTICE_RED = 0xFF0000;
// A bomb's flight from the ship: ahead and up.
constexpr double BOMB_FLIGHT_X = 50;
constexpr double BOMB_FLIGHT_Y = 200;

// Gives a shared pointer for acts that hand the ship on, as the droids' parentShip and the crates'
// collect need; the other acts use a raw pointer, which user keeps valid during the call. Null
// when there is no user or it is not a Ship.
std::shared_ptr<Ship> shipOf(const EntityPtr& user) { return std::dynamic_pointer_cast<Ship>(user); }

// A bomb that flies off 50 units ahead and 200 up from the ship.
template <class Bomb> void dropBomb(BridgeItem&, const EntityPtr& user) {
    // The three bomb devices share this code and differ only in the DAMAGE and NEARBY_DISTANCE of
    // the class given as Bomb.
    const auto ship = shipOf(user);
    if (!ship) return;
    auto mine = Mine::create();
    mine->position->x = ship->position->x;
    mine->position->y = ship->position->y;
    mine->initialX = mine->position->x;
    mine->initialY = mine->position->y;
    mine->endX = mine->position->x + BOMB_FLIGHT_X;
    // Up is towards smaller y: a ship at (300, 400) sends its bomb from there to (350, 200).
    mine->endY = mine->position->y - BOMB_FLIGHT_Y;
    mine->anim = std::make_shared<Mine::Frames>(1, qor::resource::Resources::getImage("bomba.png"));
    mine->litFrame = qor::resource::Resources::getImage("bomba-light.png");
    mine->damage = core::toInt32(Bomb::DAMAGE);
    mine->actLikeBomb = true;
    mine->nearbyDistance = core::toInt32(Bomb::NEARBY_DISTANCE);
}

// A ship may take flight unless the battle is decided or its enemy is fleeing already.
bool mayFlee(Ship* ship) {
    if (!ship) return false;
    // A ship whose scene is not a battleground skips this test and is held back only by a fleeing
    // enemy.
    const auto battle = Battleground::of(ship->getScene());
    if (battle && battle->stopAllDamage) return false;
    return !ship->enemyIsFleeing();
}

// One chance test of the device's strength in percent for the whole use; on success every
// enemy capital ship's flight is set so; a notice over each tells how it went.
void setEnemiesFleeing(const BridgeItem& device, Ship* ship, bool flee, const std::string& success,
                       const std::string& failure) {
    // A strength of 40 succeeds when the draw is below 0.4. The draw is made before the scene is
    // looked at, so a use without a ship still takes one number from the random sequence.
    const bool succeeded = core::PlainRandom::next() < device.attribute / 100;
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    for (const auto& e : *s->entities->every<CapitalShip>()) {
        auto& enemy = static_cast<CapitalShip&>(*e);
        if (enemy.side == ship->side) continue;
        // A failed test leaves each enemy's flight as it was, so it neither starts nor stops one.
        if (succeeded) enemy.fleeing = flee;
        objects::TextNotifier::create(succeeded ? success : failure, enemy.position->x, enemy.position->y, NOTICE_RED);
    }
}

void fear(BridgeItem& device, const EntityPtr& user) {
    setEnemiesFleeing(device, dynamic_cast<Ship*>(user.get()), true, "FEAR SUCCESSFUL!", "FEAR FAILED!");
}

void stopFlight(BridgeItem& device, const EntityPtr& user) {
    setEnemiesFleeing(device, dynamic_cast<Ship*>(user.get()), false, "STOP FLEE SUCCESSFUL!", "STOP FLEE FAILED!");
}

void flee(BridgeItem&, const EntityPtr& user) {
    auto* ship = dynamic_cast<Ship*>(user.get());
    // A refused flight changes nothing, and a ship already fleeing goes on doing so.
    if (mayFlee(ship)) ship->fleeing = true;
}

// With cargo aboard the player is asked to throw it overboard first.
void dropCargoAndFlee(BridgeItem&, const EntityPtr& user) {
    auto* ship = dynamic_cast<Ship*>(user.get());
    if (!mayFlee(ship)) return;
    // Reads the standing world directly instead of calling getSingleton, so using the device never
    // sets off the loading of the game data. Without a world or a player there is no cargo to ask
    // about and the ship flees at once. When the question is put, this act leaves the ship's
    // flight unset.
    const auto world = base::WorldData::_singleton;
    if (world && world->player && !world->player->commodities.empty())
        ShipDisplay::installed().askToDropCargo();
    else
        ship->fleeing = true;
}

// The flight devices' battle buttons are lit while the ship flees.
void showFlight(BridgeItem& device, const EntityPtr& user) {
    // Copies the flag both ways, so the button goes dark again once fleeing is cleared, for
    // instance by an enemy's stopFlight. Without a ship the button keeps its last state.
    if (const auto* ship = dynamic_cast<Ship*>(user.get())) device.forceUseSelection = ship->fleeing;
}

void callForHelp(BridgeItem& device, const EntityPtr& user) {
    // The ally forms up behind the ship that called; with no ship nobody answers.
    const auto ship = shipOf(user);
    if (!ship) return;
    auto ally = CapitalShip::create();
    ally->side = ship->side;
    // Ahead is towards greater x, as for the bombs, so behind means subtracting.
    ally->position->x = ship->position->x - item::BridgeItemDistress::ALLY_BEHIND;
    ally->position->y = ship->position->y;
    ally->depth = ship->depth;
    // The attribute serves as the level here, cut to a whole number. Only the first ship generated
    // is used, and an empty list or a null first entry skips setDefinition.
    const auto fleet = definitions::ship::ShipDefinition::generateShipsForLevel(core::toInt32(device.attribute));
    if (!fleet.empty() && fleet.front()) ally->setDefinition(fleet.front());
    // The ally gets the caller's own target; the link is weak and does not keep that enemy alive.
    ally->enemy = ship->enemy;
}

void drainShields(BridgeItem& device, const EntityPtr& user) {
    auto* ship = dynamic_cast<Ship*>(user.get());
    const auto enemy = ship ? ship->enemy.lock() : nullptr;
    if (!enemy) return;
    // The attribute counts thousandths of a percent of the enemy's full health, not of what it has
    // left: 50 against a total of 2000 moves 1 point per call. This act is installed as update,
    // not start, so the amount is that of a single update.
    const double amount = enemy->totalHealth * device.attribute / 100000;
    enemy->health = std::max(enemy->health - amount, 0.0);
    // The ship gains the whole amount even if the enemy had less left, but never rises above its
    // own total.
    ship->health = std::min(ship->health + amount, ship->totalHealth);
}

void launchRepairDrones(BridgeItem&, const EntityPtr& user) {
    const auto ship = shipOf(user);
    if (!ship) return;
    using Repair = item::BridgeItemEmergencyRepair;
    for (int i = 0; i < Repair::DRONES; ++i) {
        auto droid = RepairDroid::create();
        // Taking 0.5 off the draw centres the spread on the ship: a draw of 0.75 puts the droid a
        // quarter of SPREAD_X to the right, a draw of 0.25 as far to the left.
        droid->position->x = (core::PlainRandom::next() - 0.5) * Repair::SPREAD_X + ship->position->x;
        droid->position->y = (core::PlainRandom::next() - 0.5) * Repair::SPREAD_Y + ship->position->y;
        droid->parentShip = ship;
    }
}

void launchCombatDrones(BridgeItem&, const EntityPtr& user) {
    const auto ship = shipOf(user);
    if (!ship) return;
    for (int i = 0; i < item::BridgeItemLaserDrone::DRONES; ++i) {
        auto droid = WeaponDroid::create();
        droid->position->x = ship->position->x;
        droid->position->y = ship->position->y;
        droid->parentShip = ship;
        // The side is copied from the ship, so drones launched by an enemy belong to the enemy.
        droid->side = ship->side;
    }
}

void launchFlares(BridgeItem&, const EntityPtr& user) {
    const auto ship = shipOf(user);
    if (!ship) return;
    using Flares = item::BridgeItemFlares;
    for (int i = 0; i < Flares::FLARES; ++i) {
        auto flare = Flare::create();
        flare->side = ship->side;
        flare->position->x = ship->position->x;
        flare->position->y = ship->position->y;
        // The flares drift backwards at differing speeds: a draw of 0.25 gives dx -1.25, and dy
        // falls on either side of zero so that they fan out.
        flare->dx = -(core::PlainRandom::next() + 1);
        flare->dy = core::PlainRandom::next() - 0.5;
        // Staggers the launch: the first flare has no delay and the third waits twice FLARE_DELAY.
        flare->delay = Flares::FLARE_DELAY * i;
    }
}

void overclock(BridgeItem&, const EntityPtr& user) {
    // Set and not added, so a second use while ticks remain brings the count back to the full
    // figure instead of stacking.
    if (auto* ship = dynamic_cast<Ship*>(user.get())) ship->overcharge = item::BridgeItemOvercharge::OVERCHARGE_TICKS;
}

void raiseShield(BridgeItem&, const EntityPtr& user) {
    if (auto* ship = dynamic_cast<Ship*>(user.get())) ship->createShield();
}

void stunEnemies(BridgeItem&, const EntityPtr& user) {
    auto* ship = dynamic_cast<Ship*>(user.get());
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    constexpr int stunTicks = item::BridgeItemStun::STUN_TICKS;
    // Takes in every Ship of the other side, where the fear and stop-flight acts reach capital
    // ships only.
    for (const auto& e : *s->entities->every<Ship>()) {
        auto& other = static_cast<Ship&>(*e);
        if (other.side == ship->side) continue;
        auto notice = objects::TextNotifier::create("STUNNED!", other.position->x, other.position->y, NOTICE_RED);
        notice->life = stunTicks;
        // Stuns add up: a ship hit twice in a row has twice STUN_TICKS to wait, while each notice
        // is given the life of one stun.
        other.stunned += stunTicks;
    }
}

// Every crate of the other side is collected by the ship.
void sweepLoot(BridgeItem&, const EntityPtr& user) {
    const auto ship = shipOf(user);
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    for (const auto& e : *s->entities->every<LootCrate>()) {
        auto& crate = static_cast<LootCrate&>(*e);
        if (crate.side != ship->side) crate.collect(ship);
    }
}

// Acts are filed under the device's class and not under one device, so all devices of that class
// share them and they must keep no state of their own.
template <class Device> void give(const Acts& acts) { item::ItemActions::setDeviceActs(Device::staticClass(), acts); }

}  // namespace

// Acts not named in a braces list stay empty. Most devices act once through start; the two flight
// devices add updateAlways for their buttons, and the shield drain has only update.
void BridgeDeviceActs::install() {
    give<item::BridgeItemSmallBomb>({.start = &dropBomb<item::BridgeItemSmallBomb>});
    give<item::BridgeItemMediumBomb>({.start = &dropBomb<item::BridgeItemMediumBomb>});
    give<item::BridgeItemLargeBomb>({.start = &dropBomb<item::BridgeItemLargeBomb>});
    give<item::BridgeItemFear>({.start = &fear});
    give<item::BridgeItemFleeStop>({.start = &stopFlight});
    give<item::BridgeItemFlee>({.start = &flee, .updateAlways = &showFlight});
    give<item::BridgeItemCargoFlee>({.start = &dropCargoAndFlee, .updateAlways = &showFlight});
    give<item::BridgeItemDistress>({.start = &callForHelp});
    give<item::BridgeItemDrainShields>({.update = &drainShields});
    give<item::BridgeItemEmergencyRepair>({.start = &launchRepairDrones});
    give<item::BridgeItemLaserDrone>({.start = &launchCombatDrones});
    give<item::BridgeItemFlares>({.start = &launchFlares});
    give<item::BridgeItemOvercharge>({.start = &overclock});
    give<item::BridgeItemShield>({.start = &raiseShield});
    give<item::BridgeItemStun>({.start = &stunEnemies});
    give<item::BridgeItemTractorBeam>({.start = &sweepLoot});
}

}  // namespace battle
