#pragma once
// The base of the things that float on the map like ships but are none: drifting loot,
// crates and ruins. Each comes to rest at a point on a trade lane, where it waits as a chance
// encounter until the player's ship touches it or its life runs out; while it rests the lane
// counts it and it shows and hides with the lane. Loot drifts to a destination given by an
// explosion, slowing from 1 to 0.5 units a tick; crates and ruins choose a free lane of
// their own on their first step, or leave at once when there is none.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace qor::tools {
class Point;
}

namespace galaxy {

class LootDestination;

class NpcShipDrift : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipDrift, "galaxy.NpcShipDrift", NpcShipIcon)

    static constexpr double LIFETIME_LOW = 1400;
    static constexpr double LIFETIME_SPREAD = 1000;
    static constexpr int SLOW_DOWN_TICKS = 500;
    static constexpr double ARRIVAL_DISTANCE_SQUARED = 9;
    static constexpr double LANE_START = 0.2, LANE_SPREAD = 0.6;
    static constexpr int FRAME_DELAY = 10;

    void construct();

    std::shared_ptr<LootDestination> loot_destination;  // where it drifts to, none once arrived
    bool gotTradeLane = false;  // at rest
    double initial_speed = 1;
    double final_speed = 0.5;

    virtual void setPositionDestination(const qor::tools::Point& at, const std::shared_ptr<LootDestination>& destination);
    // Comes to rest on the lane: at the point when one is given, else at a random place
    // between 20 % and 80 % of the way along it.
    virtual void setLane(const std::shared_ptr<TradeLane>& lane, const qor::tools::Point* at = nullptr);

    void _update() override;
    void _remove() override;
    void doMovement() override;
    void cleanUp() override;

protected:
    // Its picture's animation stops on its last frame when it next ends.
    virtual void holdAnimation();

private:
    void driftToDestination();
    void chooseLane();
};

}  // namespace galaxy
