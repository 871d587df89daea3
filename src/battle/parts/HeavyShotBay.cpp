/*
 * Runs the launch cycle the heavy bays share: _launch enters the launch state, and _update counts
 * it out, calls the derived fire and returns to idle, which lets canLaunch pass again.
 */
#include "battle/parts/HeavyShotBay.h"

#include "battle/Ship.h"
#include "qor/audio/GameSound.h"

namespace battle::parts {

void HeavyShotBay::_launch() {
    qor::audio::GameSound::playSound("laser-big.mp3");
    changeState(stateLaunch);
}

void HeavyShotBay::_update() {
    ShipPartSpecialWeapon::_update();
    if (state != stateLaunch) return;
    if (stateTicks % BUSY_TICKS == 1 && !shotBlocked()) fire();
    if (stateTicks == BUSY_TICKS) changeState(stateIdle);
}

bool HeavyShotBay::shotBlocked() {
    const auto carrier = ship();
    // A carrier of side 0 is never blocked, nor is a bay whose ship is gone.
    return blockedByMiddleGround() && carrier && carrier->side != 0;
}

CORE_FIELDS(HeavyShotBay, stateIdle, stateLaunch)

}  // namespace battle::parts
