#pragma once
// What fills a bridge slot that holds no device: a hidden part that does nothing.

#include <memory>

#include "battle/parts/ShipPartBridge.h"

namespace battle::parts {

class EmptyBridge : public ShipPartBridge {
public:
    CORE_CLASS(EmptyBridge, "battle.parts.EmptyBridge", ShipPartBridge)

    static std::shared_ptr<EmptyBridge> create();
};

}  // namespace battle::parts
