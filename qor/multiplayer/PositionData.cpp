/*
 * Ages one sample: its motion stops after a fixed time, while its weight moves between 0 and 1.
 */
#include "qor/multiplayer/PositionData.h"

#include <algorithm>

namespace qor::multiplayer {

void PositionData::tickPosition(bool move) {
    // Counting comes first, so calls 1 to 30 move the sample: dx of 2 adds at most 60.
    if (++ticks > MOVING_TICKS) return;
    if (move) {
        x += dx;
        y += dy;
    }
    rotation += dRotation;
}

void PositionData::tick(bool increase) {
    influence = std::clamp(influence + (increase ? WEIGHT_STEP : -WEIGHT_STEP), 0.0, 1.0);
}

CORE_REGISTER(PositionData) {
    CORE_ADD_FIELDS(PositionData, x, y, dx, dy, rotation, dRotation, scaleX, scaleY, influence, ticks)
}

}  // namespace qor::multiplayer
