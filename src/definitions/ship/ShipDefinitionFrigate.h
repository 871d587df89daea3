#pragma once
// A frigate: a warship with four bays.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionFrigate : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionFrigate, "definitions.ship.ShipDefinitionFrigate", ShipDefinition)

    static std::shared_ptr<ShipDefinitionFrigate> create();
    void construct();

    int getSlots() const override { return 4; }
};

}  // namespace definitions::ship
