/*
 * Fires a flak shell through the inherited heavy-shot code and then adds the data for its
 * follow-up bursts.
 */
#include "battle/parts/FlakBay.h"

#include "battle/FlakBullet.h"
#include "battle/parts/ItemField.h"
#include "core/Number.h"
#include "definitions/item/ItemDefinition.h"

namespace battle::parts {

namespace {
const ItemField FLAK_LAUNCH_COUNT("launchCount");
}

std::shared_ptr<FlakBay> FlakBay::create() {
    auto part = std::make_shared<FlakBay>();
    part->construct();
    return part;
}

void FlakBay::fire() {
    auto shell = fireMunition<FlakBullet>();
    // The first burst is the shell's own: a launch count of 4 leaves 3 extras, centred on the same
    // aim point.
    shell->extras = core::toInt32(FLAK_LAUNCH_COUNT.read(definition.get()) - 1);
    shell->extraX = shell->endX;
    shell->extraY = shell->endY;
}

CORE_REGISTER(FlakBay) {}

}  // namespace battle::parts
