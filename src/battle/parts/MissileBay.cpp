/*
 * Delays a missile behind its launch: _launch only enters the launch state, _update waits until
 * stateTicks reaches DELAY, and fire sends the missile and returns to idle, which lets canLaunch
 * pass again.
 */
#include "battle/parts/MissileBay.h"

#include "battle/Missile.h"
#include "battle/parts/ItemField.h"
#include "definitions/item/ItemDefinition.h"
#include "objects/Effect.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
const ItemField HOMING("homing");
constexpr double ANGLE_STEP = 12.5, ANGLE_FIRST = -135;
}  // namespace

std::shared_ptr<MissileBay> MissileBay::create() {
    auto part = std::make_shared<MissileBay>();
    part->construct();
    return part;
}

ShipPart::ImagePtr MissileBay::getIcon() { return qor::resource::Resources::getImage("missileoverlay.png"); }

void MissileBay::_update() {
    ShipPartSpecialWeapon::_update();
    if (state == stateLaunch && stateTicks == DELAY) fire();
}

void MissileBay::fire() {
    // The step comes before the use, so a new bay starts at c = 1, angle -122.5. It goes on to
    // -72.5 at c = 5, then wraps to -135 at c = 0.
    c = (c + 1) % CYCLE;
    auto missile = fireMunition<Missile>();
    missile->homing = HOMING.read(definition.get()) > 0;
    missile->rotation = c * ANGLE_STEP + ANGLE_FIRST;
    objects::Effect::createSmallExplosion(missile->getX(), missile->getY(), 3, depth);
    changeState(stateIdle);
}

CORE_FIELDS(MissileBay, stateIdle, stateLaunch, c)

}  // namespace battle::parts
