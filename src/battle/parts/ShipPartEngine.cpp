/*
 * Knocks a ship's engines out for a while after a hit. damaged starts the countdown, and _update
 * runs it down, fades the part and reports the state to the ship on each tick.
 */
#include "battle/parts/ShipPartEngine.h"

#include "battle/Ship.h"
#include "objects/TextNotifier.h"

namespace battle::parts {

std::shared_ptr<ShipPartEngine> ShipPartEngine::create() {
    auto part = std::make_shared<ShipPartEngine>();
    part->construct();
    return part;
}

void ShipPartEngine::construct() {
    ShipPart::construct();
    setLayerByName("BeforeGUI");
}

void ShipPartEngine::_update() {
    ShipPart::_update();
    const auto carrier = ship();
    if (disabled > 0) {
        setAlpha(alpha - FADE_STEP);
        disabled -= 1;
        if (carrier) carrier->enginesDisabled = true;
    } else {
        setAlpha(alpha + FADE_STEP);
        // Written each tick, so the engines come back on the tick after disabled reaches 0.
        if (carrier) carrier->enginesDisabled = false;
    }
}

void ShipPartEngine::damaged(double, const std::shared_ptr<objects::Actor>&) {
    // Hits during the countdown neither lengthen it nor show the text again. The amount of damage
    // plays no role.
    if (disabled != 0) return;
    objects::TextNotifier::create("Engine Hit!", getX(), getY(), objects::TextNotifier::RED);
    disabled = DISABLED_TICKS;
}

CORE_FIELDS(ShipPartEngine, disabled)

}  // namespace battle::parts
