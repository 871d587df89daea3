#pragma once
// A tender: an escort with two guns and no bays or engine, which may raise a shield. The
// shipyard does not sell it.

#include <memory>

#include "definitions/ship/ShipDefinition.h"

namespace definitions::ship {

class ShipDefinitionSupport : public ShipDefinition {
public:
    CORE_CLASS(ShipDefinitionSupport, "definitions.ship.ShipDefinitionSupport", ShipDefinition)

    static std::shared_ptr<ShipDefinitionSupport> create();
    void construct();

    int getSlots() const override { return 0; }
    int getEngineCount() const override { return 0; }
    bool purchasable() const override { return false; }
    bool shieldValid() const override { return true; }
};

}  // namespace definitions::ship
