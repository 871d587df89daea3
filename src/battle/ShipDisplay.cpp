#include "battle/ShipDisplay.h"

namespace battle {

namespace {
std::unique_ptr<const ShipDisplay>& shipDisplayInstalled() {
    static std::unique_ptr<const ShipDisplay> display = std::make_unique<ShipDisplay>();
    return display;
}
}  // namespace

ShipDisplay::EntityPtr ShipDisplay::makeBar(const std::string&, const std::string&, const std::string&) const {
    return nullptr;
}
// Without a display given a ship has no bar: nothing to place.
void ShipDisplay::placeBarOnMap(qor::game::Entity&) const {}
// No bar without a display: nothing to fill.
void ShipDisplay::setBarProgress(qor::game::Entity&, double) const {}
ShipDisplay::EntityPtr ShipDisplay::healthBarOf(const EntityPtr&) const { return nullptr; }
std::shared_ptr<definitions::item::BridgeItemFlee> ShipDisplay::fleeDeviceOf(const EntityPtr&) const { return nullptr; }
ShipDisplay::EntityPtr ShipDisplay::abilityIconOf(const EntityPtr&,
                                                  const std::shared_ptr<definitions::item::ItemDefinition>&) const {
    return nullptr;
}
// No ability icon without a display: nothing to show the charge on.
void ShipDisplay::showCharge(qor::game::Entity&, double, bool) const {}
bool ShipDisplay::iconSelected(const qor::game::Entity&) const { return false; }
// Without a display there is no prompt to ask with: nothing to do, the cargo stays aboard.
void ShipDisplay::askToDropCargo() const {}

const ShipDisplay& ShipDisplay::installed() { return *shipDisplayInstalled(); }

void ShipDisplay::install(std::unique_ptr<const ShipDisplay> display) {
    shipDisplayInstalled() = display ? std::move(display) : std::make_unique<ShipDisplay>();
}

}  // namespace battle
