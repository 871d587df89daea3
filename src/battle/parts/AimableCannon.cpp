/*
 * Each update runs the common part update before the rate-controlled firing, and a launch fires a
 * laser using the armorlaser.png picture.
 */
#include "battle/parts/AimableCannon.h"

namespace battle::parts {

std::shared_ptr<AimableCannon> AimableCannon::create() {
    auto part = std::make_shared<AimableCannon>();
    part->construct();
    return part;
}

void AimableCannon::_update() {
    ShipPart::_update();
    fireByRate();
}

void AimableCannon::_launch() { fireLaser("armorlaser.png"); }

CORE_REGISTER(AimableCannon) {}

}  // namespace battle::parts
