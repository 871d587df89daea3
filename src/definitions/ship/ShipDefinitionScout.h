#pragma once
// A scout: a light hull with three bays.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionScout : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionScout, "definitions.ship.ShipDefinitionScout", ShipDefinition)

    static std::shared_ptr<ShipDefinitionScout> create();
    void construct();


};

}  // namespace definitions::ship
