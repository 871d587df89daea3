/*
 * Gives the guns their shared way of firing: fireByRate() rolls a chance on each call, launch()
 * checks that the ship may fire, and the hook _launch() makes the shot. fireLaser() is a
 * ready-made shot that reads its damage from the item and fixes both ends of the beam when it is
 * made.
 */
#include "battle/parts/ShipPartWeapon.h"

#include "battle/Laser.h"
#include "battle/Ship.h"
#include "battle/parts/ItemField.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "objects/Effect.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
const ItemField RATE_OF_FIRE("rateOfFire");
const ItemField WEAPON_DAMAGE("damage");
constexpr double PER_TICK = 0.01;
constexpr double MUZZLE_SCALE = 0.2;
constexpr double MUZZLE_X = -13, MUZZLE_Y = 14;
constexpr double TARGET_SHARE = 0.5;
}  // namespace

std::shared_ptr<ShipPartWeapon> ShipPartWeapon::create() {
    auto part = std::make_shared<ShipPartWeapon>();
    part->construct();
    return part;
}

void ShipPartWeapon::launch() {
    const auto carrier = ship();
    if (carrier && carrier->blockFiring()) return;
    _launch();
}

void ShipPartWeapon::fireByRate() {
    // A rateOfFire of 2 gives a chance of 0.02 per call; from 100 upward the roll passes each
    // time.
    if (core::PlainRandom::next() < RATE_OF_FIRE.read(definition.get()) * PER_TICK && canFire()) launch();
}

void ShipPartWeapon::fireLaser(const char* beam) {
    const auto target = getTarget();
    if (!target || blockedByMiddleGround()) return;
    auto laser = Laser::create();
    laser->anim = qor::resource::Resources::getImageArray(beam);
    laser->muzzleScale = MUZZLE_SCALE;
    laser->damage = WEAPON_DAMAGE.readInt(definition.get());
    laser->bay = self<objects::Actor>();
    laser->initialX = getX() + MUZZLE_X * scaleX;
    laser->initialY = getY() + MUZZLE_Y * scaleY;
    laser->setX(laser->initialX);
    laser->setY(laser->initialY);
    laser->side = side;
    if (side == 1) objects::Effect::createMuzzleFlash(laser->initialX, laser->initialY, depth);
    laser->target = target;
    // Keeps the end within the middle half of the target: at a width of 200 and a scale of 1 it
    // lies at most 50 units from the centre.
    laser->endX = target->getX() + (core::PlainRandom::next() - 0.5) * target->getWidth() * TARGET_SHARE * target->scaleX;
    laser->endY = target->getY() + (core::PlainRandom::next() - 0.5) * target->getHeight() * TARGET_SHARE * target->scaleY;
}

CORE_REGISTER(ShipPartWeapon) {}

}  // namespace battle::parts
