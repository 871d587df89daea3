#pragma once
// The base of a ship's main guns. They have no icon and take no orders: on both sides each
// tick they fire by a chance of their own, at targets they choose themselves, unless their
// ship is stunned or fleeing.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartWeapon : public ShipPart {
public:
    CORE_CLASS(ShipPartWeapon, "battle.parts.ShipPartWeapon", ShipPart)

    static std::shared_ptr<ShipPartWeapon> create();

    // Fires, unless the ship may not.
    virtual void launch();
    // Makes and sets up the shot.
    virtual void _launch() {}

protected:
    // The per-tick test of the guns and the torpedo launcher: the item's rateOfFire shots a
    // second on average, while the part may fire.
    void fireByRate();
    // The guns' shot: a laser with that beam at a random point of the target, from the
    // muzzle below and left of the part.
    void fireLaser(const char* beam);
};

}  // namespace battle::parts
