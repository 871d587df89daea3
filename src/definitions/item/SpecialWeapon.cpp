#include "definitions/item/SpecialWeapon.h"

#include <algorithm>

#include "qor/resource/Resources.h"

namespace definitions::item {

std::shared_ptr<SpecialWeapon> SpecialWeapon::create() {
    auto bay = std::make_shared<SpecialWeapon>();
    bay->construct();
    return bay;
}

void SpecialWeapon::construct() {
    launchCount = 1;
    focus = 0;
    salvoCount = 1;
    ItemDefinition::construct();
}

ItemDefinition::ImagePtr SpecialWeapon::getIcon() {
    if (!iconOverride.empty()) return qor::resource::Resources::getImage(iconOverride);
    return im;
}

double SpecialWeapon::getProgress() const {
    const double elapsed = static_cast<double>(worldTicks()) - lastFiredWorldTicks;
    // A bay with no recharge time is charged again at once, also on the tick of its launch.
    if (elapsed == 0 && rechargeTicks == 0) return 1;
    const double p = elapsed / rechargeTicks;
    if (!(p > 0)) return 0;
    return std::min(p, 1.0);
}

CORE_FIELDS(SpecialWeapon, fuelCost, rechargeTicks, damage, launchCount, lastFiredWorldTicks, damageChance,
            salvoCount, focus, homing)

}  // namespace definitions::item
