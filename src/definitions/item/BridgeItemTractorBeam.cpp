#include "definitions/item/BridgeItemTractorBeam.h"

namespace definitions::item {

std::shared_ptr<BridgeItemTractorBeam> BridgeItemTractorBeam::create() {
    auto item = std::make_shared<BridgeItemTractorBeam>();
    item->construct();
    return item;
}

void BridgeItemTractorBeam::construct() {
    // The quoted names replace these whenever the world exists.
    name = "Tractor Sweep";
    shortName = "Tractor";
    descriptionName = "tractor";
    BridgeItem::construct();
    price = 5000;
    activeTicks = 0;
    rechargeTicks = 400;
}

CORE_REGISTER(BridgeItemTractorBeam) {}

}  // namespace definitions::item
