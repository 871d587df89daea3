#pragma once
// A part of a battle ship built from one of its items: a gun, a special-weapon bay, the
// engine or a bridge device. The item makes its part (ItemDefinition::getShipPart) and the
// ship joins it to itself (Ship::addPart); the part reads the item's numbers through
// `definition` while the battle runs. Aiming, firing and pictures arrive with the ship parts.

#include <memory>

#include "battle/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {
class Ship;
}

namespace battle::parts {

class ShipPart : public Actor {
public:
    CORE_CLASS(ShipPart, "battle.parts.ShipPart", Actor)

    static std::shared_ptr<ShipPart> create();
    void construct();

    std::weak_ptr<Ship> parentShip;                              // the ship that carries the part
    std::shared_ptr<definitions::item::ItemDefinition> definition;  // the item it was built from
    int rechargeTicks = 0;                                       // the charge of bays and bridge devices

    // Whether the part may fire or launch now: not while a prompt or panel is open, nor
    // within a few ticks of one closing.
    virtual bool canFire();
    // The player's use of the part; nothing for a part that fires by itself.
    virtual void click() {}
};

}  // namespace battle::parts
