#pragma once
// A loot hull: a wreck full of goods that always flees and is never the main ship of a fleet.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionLoot : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionLoot, "definitions.ship.ShipDefinitionLoot", ShipDefinition)

    static std::shared_ptr<ShipDefinitionLoot> create();
    void construct();

    int getSlots() const override { return 0; }
    int getEngineCount() const override { return 0; }
    bool purchasable() const override { return false; }
    bool secondary() const override { return true; }
    bool alwaysFlee() const override { return true; }
    int escapeSpeed() const override { return 200; }
};

}  // namespace definitions::ship
