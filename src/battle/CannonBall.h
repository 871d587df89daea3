#pragma once
// A slow, timed cannon shot that can strike its target at one moment only, its 200th tick,
// and only where the target's picture is opaque under it. It keeps going past its end point
// and leaves after 300 ticks. No gun of the game fires one today.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class CannonBall : public objects::Actor {
public:
    CORE_CLASS(CannonBall, "battle.CannonBall", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr int FLIGHT_TICKS = 100;  // at its end point
    static constexpr int DEPTH_TICKS = 250;
    static constexpr int HIT_TICK = 200;
    static constexpr int LIFE_TICKS = 300;

    static std::shared_ptr<CannonBall> create();
    void construct();

    double startX = 0, endX = 0, startY = 0, endY = 0, startDepth = 0, endDepth = 0;
    bool hits = false;
    std::shared_ptr<Frames> frames;
    std::shared_ptr<objects::Actor> target;  // only a ship can be struck
    std::shared_ptr<definitions::item::ItemDefinition> definition;

    void _update() override;

private:
    void strike();
};

}  // namespace battle
