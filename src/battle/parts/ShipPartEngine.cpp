#include "battle/parts/ShipPartEngine.h"

namespace battle::parts {

std::shared_ptr<ShipPartEngine> ShipPartEngine::create() {
    auto part = std::make_shared<ShipPartEngine>();
    part->construct();
    return part;
}

CORE_REGISTER(ShipPartEngine) {}

}  // namespace battle::parts
