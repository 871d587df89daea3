#pragma once
// A torpedo: a glowing shot that glides along a straight line past its end point (reached at
// its 100th tick), sinks from the firer's plane and fades out. It can strike its target only
// between its 200th and 300th ticks, where the target's picture is opaque under it, and only
// when its launcher let it (four times in five). Only a ship can be struck.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace battle {

class Torpedo : public objects::Actor {
public:
    CORE_CLASS(Torpedo, "battle.Torpedo", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr int FLIGHT_TICKS = 100;
    static constexpr int DEPTH_TICKS = 250;
    static constexpr int HIT_FROM = 200, HIT_TO = 300;
    static constexpr int FADE_AFTER = 380;
    static constexpr int LIFE_TICKS = 400;

    static std::shared_ptr<Torpedo> create();
    void construct();

    double startX = 0, endX = 0, startY = 0, endY = 0;
    double startDepth = 0, endDepth = 0;
    bool hits = false;
    std::shared_ptr<Frames> frames;
    std::shared_ptr<objects::Actor> target;
    int damage = 0;

    void _update() override;
    void _remove() override {}

private:
    void strike();
};

}  // namespace battle
