#pragma once
// The visible engine of a ship (built from an EngineDefinition); a hit on it disables the
// ship's engines for a while, which arrives with the ship parts.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartEngine : public ShipPart {
public:
    CORE_CLASS(ShipPartEngine, "battle.parts.ShipPartEngine", ShipPart)

    static std::shared_ptr<ShipPartEngine> create();
};

}  // namespace battle::parts
