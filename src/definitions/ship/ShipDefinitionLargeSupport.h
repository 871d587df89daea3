#pragma once
// A large tender: an escort with one bay; random fitting gives it two, of which a battle
// places one.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionLargeSupport : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionLargeSupport, "definitions.ship.ShipDefinitionLargeSupport", ShipDefinition)

    static std::shared_ptr<ShipDefinitionLargeSupport> create();
    void construct();

    int getSlots() const override { return 1; }
    int getEngineCount() const override { return 0; }
    bool purchasable() const override { return false; }
    bool secondary() const override { return true; }
};

}  // namespace definitions::ship
