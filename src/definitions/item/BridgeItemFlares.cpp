/*
 * Builds the flare item; construct sets labels only, so the price stays as the base set-up leaves
 * it.
 */
#include "definitions/item/BridgeItemFlares.h"

namespace definitions::item {

std::shared_ptr<BridgeItemFlares> BridgeItemFlares::create() {
    auto item = std::make_shared<BridgeItemFlares>();
    item->construct();
    return item;
}

void BridgeItemFlares::construct() {
    BridgeItem::construct();
    name = "Flare Drones";
    shortName = "Flares";
}

CORE_REGISTER(BridgeItemFlares) {}

}  // namespace definitions::item
