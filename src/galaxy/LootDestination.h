#pragma once
// Where a piece of loot from a battle on the map drifts to: a point, on a trade lane when one
// lies near enough. The drifting itself arrives with the galaxy's wrecks.

#include <memory>

#include "core/Object.h"

namespace qor::tools {
class Point;
}

namespace galaxy {

class TradeLane;

class LootDestination : public core::Object {
public:
    CORE_CLASS(LootDestination, "galaxy.LootDestination", core::Object)

    static std::shared_ptr<LootDestination> create(const std::shared_ptr<TradeLane>& lane,
                                                   const std::shared_ptr<qor::tools::Point>& point);

    std::shared_ptr<TradeLane> lane;  // none when the loot drifts into open space
    std::shared_ptr<qor::tools::Point> point;
};

}  // namespace galaxy
