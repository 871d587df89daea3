#pragma once
// A hull that always flees and is never the main ship of a fleet.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionExplode : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionExplode, "definitions.ship.ShipDefinitionExplode", ShipDefinition)

    static std::shared_ptr<ShipDefinitionExplode> create();
    void construct();

    int getSlots() const override { return 0; }
    int getEngineCount() const override { return 0; }
    bool purchasable() const override { return false; }
    bool secondary() const override { return true; }
    bool alwaysFlee() const override { return true; }
    int escapeSpeed() const override { return 200; }
};

}  // namespace definitions::ship
