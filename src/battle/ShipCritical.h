#pragma once
// A weak point drawn on an enemy hull: an actor of its own with 200 health, riding on the
// ship as a child sprite. Shot down, or set off while its ship is dying, it explodes once:
// a notice, shrapnel in its own look, a big explosion and flash, and 250 damage to whatever
// lies under it (normally its own ship). Afterwards it shows its wrecked frame.

#include <memory>
#include <string>
#include <vector>

#include "objects/Actor.h"

namespace battle {

class Ship;

class ShipCritical : public objects::Actor {
public:
    CORE_CLASS(ShipCritical, "battle.ShipCritical", objects::Actor)

    static constexpr double SPOT_HEALTH = 200;
    static constexpr double BLAST_DAMAGE = 250;
    static constexpr double DYING_CHANCE = 0.01;

    static std::shared_ptr<ShipCritical> create();
    void construct();

    std::weak_ptr<Ship> parentShip;
    std::shared_ptr<std::vector<std::shared_ptr<qor::flash::display::Image>>> frames;
    std::string imageName;
    double baseOffsetX = 0;
    double baseOffsetY = 0;
    bool exploded = false;

    void _update() override;
    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
    virtual void explode();

private:
    // The shrapnel, big explosion and flash of the blast.
    void showBlast(double x, double y);
public:

    // The shrapnel picture of a spot drawn from that image: its stem without any digit.
    static std::string shrapnelName(const std::string& imageName);
};

}  // namespace battle
