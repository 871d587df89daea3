#pragma once
// A hulk: a heavy warship with five bays and no guns.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionDreadnought : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionDreadnought, "definitions.ship.ShipDefinitionDreadnought", ShipDefinition)

    static std::shared_ptr<ShipDefinitionDreadnought> create();
    void construct();

    int getSlots() const override { return 5; }
    int getCannonSlots() const override { return 0; }
};

}  // namespace definitions::ship
