#pragma once
// A colossus: the largest hull, with six bays and no guns.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionColossus : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionColossus, "definitions.ship.ShipDefinitionColossus", ShipDefinition)

    static std::shared_ptr<ShipDefinitionColossus> create();
    void construct();

    int getSlots() const override { return 6; }
    int getCannonSlots() const override { return 0; }
};

}  // namespace definitions::ship
