#include "definitions/item/BridgeItemTractorBeam.h"

#include "battle/LootCrate.h"
#include "battle/Ship.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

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

void BridgeItemTractorBeam::_startUse(const ShipPtr& ship) {
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    for (const auto& e : *s->entities->every<battle::LootCrate>()) {
        auto& crate = static_cast<battle::LootCrate&>(*e);
        if (crate.side != ship->side) crate.collect(ship);
    }
}

CORE_REGISTER(BridgeItemTractorBeam) {}

}  // namespace definitions::item
