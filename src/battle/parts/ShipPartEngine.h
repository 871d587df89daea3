#pragma once
// The visible engine of a ship (built from an EngineDefinition). A hit on it shows "Engine
// Hit!" and disables the ship's engines for 400 ticks, during which the engine fades out; a
// hit while they are disabled changes nothing. It takes no damage itself.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartEngine : public ShipPart {
public:
    CORE_CLASS(ShipPartEngine, "battle.parts.ShipPartEngine", ShipPart)

    static constexpr int DISABLED_TICKS = 400;
    static constexpr double FADE_STEP = 0.05;

    static std::shared_ptr<ShipPartEngine> create();
    void construct();

    int disabled = 0;  // ticks left with the engines disabled

    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
    void _update() override;
};

}  // namespace battle::parts
