#pragma once
// A small tender: an escort with one gun, which may raise a shield.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionSmallSupport : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionSmallSupport, "definitions.ship.ShipDefinitionSmallSupport", ShipDefinition)

    static std::shared_ptr<ShipDefinitionSmallSupport> create();
    void construct();

    int getSlots() const override { return 0; }
    int getEngineCount() const override { return 0; }
    bool purchasable() const override { return false; }
    bool secondary() const override { return true; }
    bool shieldValid() const override { return true; }
};

}  // namespace definitions::ship
