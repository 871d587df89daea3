#pragma once
// An asteroid field over a dangerous trade lane. It wanders around an anchor near the middle
// half of its lane, counts as on screen exactly when its lane does, slows and damages the
// ships it covers like any hazard, and blows up at its first damaging hit; age never ends
// it (the manager drops it once the view has left it behind).

#include <memory>
#include <string>
#include <vector>

#include "galaxy/BasePhenomenon.h"

namespace galaxy {

class TradeLane;

class LaneAsteroidPhenomenon : public BasePhenomenon {
public:
    CORE_CLASS(LaneAsteroidPhenomenon, "galaxy.LaneAsteroidPhenomenon", BasePhenomenon)

    static const std::vector<std::string> asteroids;  // the three field pictures
    // The wander radius is drawn from MIN_RADIUS up to MIN_RADIUS + RADIUS_SPREAD.
    static constexpr double MIN_RADIUS = 20;
    static constexpr double RADIUS_SPREAD = 80;
    // The anchor lies within this middle part of the lane.
    static constexpr double LANE_START = 0.25;
    static constexpr double LANE_END = 0.75;

    static std::shared_ptr<LaneAsteroidPhenomenon> create(const Manager& manager, const Kind& definition,
                                                          const std::shared_ptr<TradeLane>& lane);
    void construct(const Manager& manager, const Kind& definition, const std::shared_ptr<TradeLane>& lane);

    std::shared_ptr<TradeLane> lane;
    double radius = 0;  // squared once placed
    std::shared_ptr<qor::tools::Point> anchor = qor::tools::Point::create();

    void _init() override;
    void _update() override;
    bool visible() override;
    void dispose() override;
    bool finished() override;
    void cleanUp() override;

    // The point of the lane a fraction f of the way from its first planet to its second,
    // f held within the middle half.
    static std::shared_ptr<qor::tools::Point> lanePoint(const TradeLane& lane, double f);
};

}  // namespace galaxy
