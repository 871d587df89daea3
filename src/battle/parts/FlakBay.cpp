#include "battle/parts/FlakBay.h"

#include "battle/FlakBullet.h"
#include "battle/Ship.h"
#include "battle/parts/ItemField.h"
#include "core/Number.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/audio/GameSound.h"

namespace battle::parts {

namespace {
const ItemField FLAK_LAUNCH_COUNT("launchCount");
}

std::shared_ptr<FlakBay> FlakBay::create() {
    auto part = std::make_shared<FlakBay>();
    part->construct();
    return part;
}

void FlakBay::_launch() {
    qor::audio::GameSound::playSound("laser-big.mp3");
    changeState(stateLaunch);
}

void FlakBay::_update() {
    ShipPartSpecialWeapon::_update();
    if (state != stateLaunch) return;
    const auto carrier = ship();
    const bool blocked = blockedByMiddleGround() && carrier && carrier->side != 0;
    if (stateTicks % BUSY_TICKS == 1 && !blocked) fire();
    if (stateTicks == BUSY_TICKS) changeState(stateIdle);
}

void FlakBay::fire() {
    auto shell = fireMunition<FlakBullet>();
    shell->extras = core::toInt32(FLAK_LAUNCH_COUNT.read(definition.get()) - 1);
    shell->extraX = shell->endX;
    shell->extraY = shell->endY;
}

CORE_FIELDS(FlakBay, stateIdle, stateLaunch)

}  // namespace battle::parts
