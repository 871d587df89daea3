/*
 * Plays the shield animation as a child of its ship, driven by a counter that rises by one per
 * update. setup must run first, as it loads the frames; without them the bubble shows no picture
 * but still ends on time.
 */
#include "battle/ShipShield.h"

#include <algorithm>

#include "battle/Ship.h"
#include "qor/resource/Resources.h"

namespace battle {

std::shared_ptr<ShipShield> ShipShield::create() {
    auto shield = std::make_shared<ShipShield>();
    shield->construct();
    return shield;
}

void ShipShield::setup(const std::shared_ptr<Ship>& ship) {
    ship->addChild(self<ShipShield>(), 0, 0);
    if (ship->side == 0) {
        setLayerByName("AfterPlayer");
        scaleX = 2;
        scaleY = -2;
    } else {
        setLayerByName("BeforeMiddle");
    }
    frames = qor::resource::Resources::getImageArray("shielddronea.png");
    if (frames && !frames->empty()) setImage((*frames)[0]);
}

int ShipShield::frameAt(int ticks) {
    // Counts down from frame 5: tick 1 gives 4.9, cut to 4, and tick 49 gives 0.
    if (ticks < OPENING_TICKS) return static_cast<int>(5 - ticks / 10.0);
    if (ticks < CLOSING_TICKS) return 0;
    // Runs the frames back up: tick 450 gives 0 and tick 499 gives 4.
    if (ticks < LIFE_TICKS) return (ticks - CLOSING_TICKS) / 10;
    return 0;
}

void ShipShield::_update() {
    shieldTicks += 1;
    if (frames && !frames->empty()) {
        // The clamp keeps the index valid when the image array has fewer frames than the timing
        // expects.
        const int frame = std::clamp(frameAt(shieldTicks), 0, static_cast<int>(frames->size()) - 1);
        setImage((*frames)[static_cast<std::size_t>(frame)]);
    }
    if (shieldTicks > LIFE_TICKS) remove();
}

CORE_FIELDS(ShipShield, frames, shieldTicks)

}  // namespace battle
