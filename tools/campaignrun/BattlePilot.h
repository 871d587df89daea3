#pragma once
// The captain in battle, a plain way of fighting: every weapon bay picked, the mouse held on
// the weakest enemy ship still fighting, and Flee once the hull falls below a quarter where
// the battle allows it.

#include <memory>

#include "Pilot.h"

namespace battle {
class Ship;
}

namespace campaign {

class BattlePilot : public Pilot {
public:
    using Pilot::Pilot;
    bool act() override;

    static constexpr double FLEE_BELOW = 0.25;

private:
    bool pickWeapons();
    bool flee();
    std::shared_ptr<battle::Ship> weakestEnemy() const;
    std::shared_ptr<battle::Ship> ownShip() const;
    void begin();

    std::weak_ptr<qor::game::Scene> battle_;
    int picked_ = 0;
    bool fled_ = false;
    std::weak_ptr<battle::Ship> lastTarget_;
};

}  // namespace campaign
