/*
 * Gives HeavyShotBay its shot: a laser filled in by fireMunition, marked big and moved ten steps
 * before its first own tick.
 */
#include "battle/parts/LaserBay.h"

#include "battle/Laser.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
constexpr int HEAD_START = 10;  // steps the big beam has taken when it appears
}

std::shared_ptr<LaserBay> LaserBay::create() {
    auto part = std::make_shared<LaserBay>();
    part->construct();
    return part;
}

ShipPart::ImagePtr LaserBay::getIcon() { return qor::resource::Resources::getImage("laseroverlay.png"); }

void LaserBay::fire() {
    auto laser = fireMunition<Laser>();
    laser->big = true;
    // The steps must follow fireMunition, which sets the start and end points.
    for (int i = 0; i < HEAD_START; ++i) laser->move();
}

CORE_REGISTER(LaserBay) {}

}  // namespace battle::parts
