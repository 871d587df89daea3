#pragma once
// A drone of the laser-drone device: it circles its ship for 500 to 699 ticks and fires a
// laser every 20 ticks at an enemy capital ship picked at random, keeping that ship until
// it leaves the battle. Its lasers carry the damage of the first cannon of the item table
// (none without one). EMP waves do not touch it.

#include <memory>

#include "battle/ShipDroid.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class Laser;

class WeaponDroid : public ShipDroid {
public:
    CORE_CLASS(WeaponDroid, "battle.WeaponDroid", ShipDroid)

    static constexpr int FIRE_PERIOD = 20;
    static constexpr double MUZZLE_SCALE = 0.5;

    static std::shared_ptr<WeaponDroid> create();
    void construct();

    int removeTime = 0;
    std::shared_ptr<definitions::item::ItemDefinition> definition;  // the cannon whose damage it deals
    std::shared_ptr<qor::game::Entity> curTarget;

    // An enemy capital ship picked at random, or none.
    virtual std::shared_ptr<qor::game::Entity> getTarget();
    // A laser at the current target; none without one.
    virtual std::shared_ptr<Laser> fireMunition();

    void _init() override;
    void _update() override;
};

}  // namespace battle
