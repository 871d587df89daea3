#include "battle/RepairDroid.h"

#include "battle/Ship.h"

namespace battle {

std::shared_ptr<RepairDroid> RepairDroid::create() {
    auto droid = std::make_shared<RepairDroid>();
    droid->construct();
    return droid;
}

CORE_FIELDS(RepairDroid, parentShip)

}  // namespace battle
