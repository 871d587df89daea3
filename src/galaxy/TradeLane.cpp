#include "galaxy/TradeLane.h"

namespace galaxy {

std::shared_ptr<TradeLane> TradeLane::create() {
    auto lane = std::make_shared<TradeLane>();
    lane->construct();
    return lane;
}

CORE_FIELDS(TradeLane, planetA, planetB, isDangerous)

}  // namespace galaxy
