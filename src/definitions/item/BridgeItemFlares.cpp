#include "definitions/item/BridgeItemFlares.h"

#include "battle/Flare.h"
#include "battle/Ship.h"
#include "core/PlainRandom.h"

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

void BridgeItemFlares::_startUse(const ShipPtr& ship) {
    if (!ship) return;
    for (int i = 0; i < FLARES; ++i) {
        auto flare = battle::Flare::create();
        flare->side = ship->side;
        flare->position->x = ship->position->x;
        flare->position->y = ship->position->y;
        flare->dx = -(core::PlainRandom::next() + 1);
        flare->dy = core::PlainRandom::next() - 0.5;
        flare->delay = FLARE_DELAY * i;
    }
}

CORE_REGISTER(BridgeItemFlares) {}

}  // namespace definitions::item
