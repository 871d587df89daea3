/*
 * Adds a regular heal on top of ShipDroid's own update: each beam call makes a new RepairBeam and
 * heals the parent ship at once, and the update then keeps that beam's start on the drone.
 */
#include "battle/RepairDroid.h"

#include "battle/RepairBeam.h"
#include "battle/Ship.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace battle {

namespace {
constexpr double SIZE = 0.5;
constexpr int DROID_FRAME_TICKS = 4;
}  // namespace

std::shared_ptr<RepairDroid> RepairDroid::create() {
    auto droid = std::make_shared<RepairDroid>();
    droid->construct();
    return droid;
}

void RepairDroid::construct() {
    ShipDroid::construct();
    scaleX = scaleY = SIZE;
    scaleOnDepth = false;
}

void RepairDroid::_init() {
    ShipDroid::_init();
    if (auto anim = qor::resource::Resources::getImageArray("pod.png")) getHelper()->animate(anim, DROID_FRAME_TICKS);
}

void RepairDroid::_update() {
    ShipDroid::_update();
    if (internalTicks % BEAM_PERIOD == 0) beam();
    if (curBeam) {
        // Runs after the base update, so the beam starts from the drone's position of this same
        // tick.
        curBeam->startX = getX();
        curBeam->startY = getY();
    }
}

void RepairDroid::beam() {
    const auto ship = parentShip.lock();
    curBeam = RepairBeam::create();
    curBeam->startX = getX();
    curBeam->startY = getY();
    if (ship) {
        curBeam->endX = ship->getX();
        curBeam->endY = ship->getY();
        ship->heal(HEAL);
    }
    // Counted outside the ship check, so a drone whose ship is gone still ends; 333 beams make
    // 999, one short of TOTAL.
    repairedCount += HEAL;
    if (repairedCount >= TOTAL) remove();
}

CORE_FIELDS(RepairDroid, definition, curBeam, repairedCount)

}  // namespace battle
