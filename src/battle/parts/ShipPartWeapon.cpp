#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

std::shared_ptr<ShipPartWeapon> ShipPartWeapon::create() {
    auto part = std::make_shared<ShipPartWeapon>();
    part->construct();
    return part;
}

CORE_REGISTER(ShipPartWeapon) {}

}  // namespace battle::parts
