/*
 * Fires missiles at random moments while a target is near, with no click from the player. _update
 * makes the decision each tick, and _launch fills in the missile itself instead of calling
 * fireMunition, so the part's recoil plays no role.
 */
#include "battle/parts/MissileLauncher.h"

#include <cmath>

#include "battle/Missile.h"
#include "core/PlainRandom.h"
#include "qor/game/EntityHelper.h"
#include "qor/tools/Random.h"

namespace battle::parts {

namespace {
constexpr double ANGLE_SPREAD = 160, ANGLE_CENTRE = -90;
constexpr double PORT_X = -4, PORT_STEP_X = 6, PORT_Y = 8, PORT_STEP_Y = 8;
}  // namespace

std::shared_ptr<MissileLauncher> MissileLauncher::create() {
    auto part = std::make_shared<MissileLauncher>();
    part->construct();
    return part;
}

void MissileLauncher::_update() {
    // Calls ShipPart's step directly, so a step added to ShipPartWeapon would not run here.
    ShipPart::_update();
    const auto target = getTarget();
    // Only the horizontal distance counts, and exactly 300 is still in reach.
    if (!target || std::fabs(target->getX() - getX()) > REACH) return;
    if (core::PlainRandom::next() < CHANCE && canFire()) launch();
}

void MissileLauncher::_launch() {
    auto missile = Missile::create();
    // A draw of 0 gives -170 and a draw of 0.5 gives -90.
    missile->rotation = (core::PlainRandom::next() - 0.5) * ANGLE_SPREAD + ANGLE_CENTRE;
    missile->side = side;
    missile->depth = missile->initialDepth = depth;
    missile->parentShip = parentShip;
    missile->target = getTarget();
    missile->definition = definition;
    // The steps -1, 0 and 1 put the start at -10, -4 and 2 from the part.
    missile->setX(getX() + PORT_X + PORT_STEP_X * qor::tools::Random::randInt(-1, 1));
    missile->setY(getY() + PORT_Y + PORT_STEP_Y * qor::tools::Random::randInt(0, 1));
    if (side == 0) {
        missile->endX = getHelper()->getLocalMouseX();
        missile->endY = getHelper()->getLocalMouseY();
    }
    getHelper()->spawnParticle();
}

CORE_REGISTER(MissileLauncher) {}

}  // namespace battle::parts
