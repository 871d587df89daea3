#pragma once
// Where a piece of loot from a battle on the map drifts to: a point, on a trade lane when a
// safe lane crosses the line from the battle to a far point at a fair distance; otherwise
// the far point itself, 1500 to 2500 units from the map's origin in a random direction.

#include <memory>

#include "core/Object.h"

namespace definitions {
class PlayerBattleData;
}
namespace qor::tools {
class Point;
}

namespace galaxy {

class TradeLane;

class LootDestination : public core::Object {
public:
    CORE_CLASS(LootDestination, "galaxy.LootDestination", core::Object)

    static constexpr double FAR_DISTANCE = 1500;
    static constexpr double FAR_SPREAD = 1000;
    static constexpr double MIN_LANE_DISTANCE = 100;

    static std::shared_ptr<LootDestination> create(const std::shared_ptr<TradeLane>& lane,
                                                   const std::shared_ptr<qor::tools::Point>& point);

    std::shared_ptr<TradeLane> trade_lane;  // none when the loot drifts into open space
    std::shared_ptr<qor::tools::Point> point;

    // One more place for the loot of the player's encounter, if it takes one: the nearest
    // crossing, at least 100 units out, of a safe lane of the encounter with the line from
    // its middle to a random far point; else that point.
    static void addToEncounter(definitions::PlayerBattleData& encounter);

    // The search for one destination: the lanes are offered one by one, and the nearest
    // crossing of a safe lane with the line from `from` to a random far point wins, no nearer
    // than 100 to `from` and within [minAlong, maxAlong] of the line (0 at `from`, 1 at the
    // far point).
    class Search {
    public:
        Search(const qor::tools::Point& from, double minAlong = 0, double maxAlong = 1);
        void offer(const std::shared_ptr<TradeLane>& lane);
        std::shared_ptr<LootDestination> result() const;

    private:
        const qor::tools::Point& from_;
        double minAlong_, maxAlong_;
        double farX_ = 0, farY_ = 0;
        std::shared_ptr<TradeLane> bestLane_;
        double bestDistance_ = 0, bestX_ = 0, bestY_ = 0;
    };
};

}  // namespace galaxy
