#include "battle/parts/LaserBay.h"

#include "battle/Laser.h"
#include "battle/Ship.h"
#include "qor/audio/GameSound.h"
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

void LaserBay::_launch() {
    qor::audio::GameSound::playSound("laser-big.mp3");
    changeState(stateLaunch);
}

void LaserBay::_update() {
    ShipPartSpecialWeapon::_update();
    if (state != stateLaunch) return;
    if (stateTicks % BUSY_TICKS == 1 && !shotBlocked()) fire();
    if (stateTicks == BUSY_TICKS) changeState(stateIdle);
}

bool LaserBay::shotBlocked() {
    const auto carrier = ship();
    return blockedByMiddleGround() && carrier && carrier->side != 0;
}

void LaserBay::fire() {
    auto laser = fireMunition<Laser>();
    laser->big = true;
    for (int i = 0; i < HEAD_START; ++i) laser->move();
}

CORE_FIELDS(LaserBay, stateIdle, stateLaunch)

}  // namespace battle::parts
