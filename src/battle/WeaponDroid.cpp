#include "battle/WeaponDroid.h"

#include "battle/Ship.h"

namespace battle {

std::shared_ptr<WeaponDroid> WeaponDroid::create() {
    auto droid = std::make_shared<WeaponDroid>();
    droid->construct();
    return droid;
}

CORE_FIELDS(WeaponDroid, parentShip)

}  // namespace battle
