/*
 * Adds only creation and registration; its behaviour comes from ShipPartBridge.
 */
#include "battle/parts/EmptyBridge.h"

namespace battle::parts {

std::shared_ptr<EmptyBridge> EmptyBridge::create() {
    auto part = std::make_shared<EmptyBridge>();
    part->construct();
    return part;
}

CORE_REGISTER(EmptyBridge) {}

}  // namespace battle::parts
