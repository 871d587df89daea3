#include "battle/parts/ShipPartSpecialWeapon.h"

#include "core/Number.h"
#include "definitions/item/SpecialWeapon.h"

namespace battle::parts {

using definitions::item::SpecialWeapon;

namespace {

constexpr int NO_BAY_FUEL_COST = 100;

}  // namespace

std::shared_ptr<ShipPartSpecialWeapon> ShipPartSpecialWeapon::create() {
    auto part = std::make_shared<ShipPartSpecialWeapon>();
    part->construct();
    return part;
}

int ShipPartSpecialWeapon::fuelCost() const {
    const auto* bay = dynamic_cast<const SpecialWeapon*>(definition.get());
    return bay ? core::toInt32(bay->rechargeTicks) : NO_BAY_FUEL_COST;
}

void ShipPartSpecialWeapon::_init() {
    if (const auto* bay = dynamic_cast<const SpecialWeapon*>(definition.get()))
        rechargeTicks = SpecialWeapon::worldTicks() - bay->lastFiredWorldTicks;
}

CORE_REGISTER(ShipPartSpecialWeapon) {}

}  // namespace battle::parts
