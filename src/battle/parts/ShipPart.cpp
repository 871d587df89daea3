#include "battle/parts/ShipPart.h"

#include "battle/Ship.h"
#include "core/Number.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/game/Scene.h"

namespace battle::parts {

std::shared_ptr<ShipPart> ShipPart::create() {
    auto part = std::make_shared<ShipPart>();
    part->construct();
    return part;
}

void ShipPart::construct() {
    Actor::construct();
    // Parts of one ship do not all come ready on the same tick.
    rechargeTicks = -core::toInt32(core::PlainRandom::next() * 100);
}

bool ShipPart::canFire() {
    const auto s = getScene();
    return s && s->guiLayerOK(0);
}

CORE_FIELDS(ShipPart, parentShip, definition, rechargeTicks)

}  // namespace battle::parts
