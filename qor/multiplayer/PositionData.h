#pragma once
// One received state of a synchronised entity: it keeps moving at the velocity it carried
// for 30 ticks, and its weight in the blend rises while it is the newest sample and falls
// once a newer one exists.

#include "core/Object.h"

namespace qor::multiplayer {

class PositionData : public core::Object {
public:
    CORE_CLASS(PositionData, "qor.multiplayer.PositionData", core::Object)

    static constexpr int MOVING_TICKS = 30;
    static constexpr double WEIGHT_STEP = 0.05;

    double x = 0, y = 0, dx = 0, dy = 0, rotation = 0, dRotation = 0, scaleX = 0, scaleY = 0;
    double influence = 0;
    int ticks = 0;

    virtual void tickPosition(bool move);
    virtual void tick(bool increase = false);
};

}  // namespace qor::multiplayer
