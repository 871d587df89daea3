#include "definitions/item/BridgeItemStun.h"

#include "battle/Ship.h"
#include "objects/TextNotifier.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace definitions::item {

std::shared_ptr<BridgeItemStun> BridgeItemStun::create() {
    auto item = std::make_shared<BridgeItemStun>();
    item->construct();
    return item;
}

void BridgeItemStun::construct() {
    BridgeItem::construct();
    name = "Mousetrap";
    shortName = "MTRAP";
    price = 50000;
}

void BridgeItemStun::_startUse(const ShipPtr& ship) {
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    for (const auto& e : *s->entities->every<battle::Ship>()) {
        auto& other = static_cast<battle::Ship&>(*e);
        if (other.side == ship->side) continue;
        auto notice = objects::TextNotifier::create("STUNNED!", other.position->x, other.position->y, NOTICE_RED);
        notice->life = STUN_TICKS;
        other.stunned += STUN_TICKS;
    }
}

CORE_REGISTER(BridgeItemStun) {}

}  // namespace definitions::item
