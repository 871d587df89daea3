#include "galaxy/LootDestination.h"

#include "galaxy/TradeLane.h"
#include "qor/tools/Point.h"

namespace galaxy {

std::shared_ptr<LootDestination> LootDestination::create(const std::shared_ptr<TradeLane>& lane,
                                                         const std::shared_ptr<qor::tools::Point>& point) {
    auto destination = std::make_shared<LootDestination>();
    destination->lane = lane;
    destination->point = point;
    return destination;
}

CORE_FIELDS(LootDestination, lane, point)

}  // namespace galaxy
