#pragma once
// The escape pod a captain is left with when the ship is lost: no slots of any kind.
// Many parts of the game test a ship for this class.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionEscape : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionEscape, "definitions.ship.ShipDefinitionEscape", ShipDefinition)

    static std::shared_ptr<ShipDefinitionEscape> create();
    void construct();

    int getSlots() const override { return 0; }
    int getEngineCount() const override { return 0; }
    int getBridgeSlots() const override { return 0; }
    bool purchasable() const override { return false; }
};

}  // namespace definitions::ship
