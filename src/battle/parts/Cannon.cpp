/*
 * Each update runs the common part update before the rate-controlled firing; a launch fires a
 * laser using laser.png.
 */
#include "battle/parts/Cannon.h"

namespace battle::parts {

std::shared_ptr<Cannon> Cannon::create() {
    auto part = std::make_shared<Cannon>();
    part->construct();
    return part;
}

void Cannon::_update() {
    ShipPart::_update();
    fireByRate();
}

void Cannon::_launch() { fireLaser("laser.png"); }

CORE_REGISTER(Cannon) {}

}  // namespace battle::parts
