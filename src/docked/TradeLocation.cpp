#include "docked/TradeLocation.h"

namespace docked {

std::shared_ptr<TradeLocation> TradeLocation::create() {
    auto location = std::make_shared<TradeLocation>();
    location->construct();
    return location;
}

CORE_FIELDS(TradeLocation, type, typeDisplayName, doWindow)

}  // namespace docked
