/*
 * Sets up the deflector through create and construct; the labels are not set here, only the
 * description key and the price.
 */
#include "definitions/item/BridgeItemDeflection.h"

namespace definitions::item {

std::shared_ptr<BridgeItemDeflection> BridgeItemDeflection::create() {
    auto item = std::make_shared<BridgeItemDeflection>();
    item->construct();
    return item;
}

void BridgeItemDeflection::construct() {
    descriptionName = "deflection";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemDeflection) {}

}  // namespace definitions::item
