#include "definitions/item/BridgeItemDistress.h"

#include "battle/CapitalShip.h"
#include "core/Number.h"
#include "definitions/ship/ShipDefinition.h"

namespace definitions::item {

std::shared_ptr<BridgeItemDistress> BridgeItemDistress::create() {
    auto item = std::make_shared<BridgeItemDistress>();
    item->construct();
    return item;
}

void BridgeItemDistress::construct() {
    descriptionName = "distress";
    BridgeItem::construct();
    price = 250000;
}

void BridgeItemDistress::_startUse(const ShipPtr& ship) {
    // The ally forms up behind the ship that called; with no ship (the map's ability icons
    // give none) nobody answers.
    if (!ship) return;
    auto ally = battle::CapitalShip::create();
    ally->side = ship->side;
    ally->position->x = ship->position->x - ALLY_BEHIND;
    ally->position->y = ship->position->y;
    ally->depth = ship->depth;
    const auto fleet = ship::ShipDefinition::generateShipsForLevel(core::toInt32(attribute));
    if (!fleet.empty() && fleet.front()) ally->setDefinition(fleet.front());
    ally->enemy = ship->enemy;
}

CORE_REGISTER(BridgeItemDistress) {}

}  // namespace definitions::item
