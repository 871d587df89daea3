#pragma once
// A barge: a trading hull with three bays and room for cargo.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionFreighter : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionFreighter, "definitions.ship.ShipDefinitionFreighter", ShipDefinition)

    static std::shared_ptr<ShipDefinitionFreighter> create();
    void construct();

    int getSlots() const override { return 3; }
};

}  // namespace definitions::ship
