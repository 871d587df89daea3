#pragma once
// A part of a battle ship built from one of its items: a main gun, a special-weapon bay, the
// engine or a bridge device. The item makes its part (ItemDefinition::getShipPart, with the
// makers of PartMakers), the ship joins it to itself (Ship::addPart) and places it on its
// hull every tick; a part never moves itself. On its first update a part takes its item's
// picture.
//
// A part aims at the other side's capital ships, each part at the ship its entity number
// picks among them, so the parts of one ship spread over the enemy; parts drawn to flares
// (missile launchers and bays) take the flare of the other side made last instead. The
// player's bays and devices, which have an ability icon, turn the mouse into aim points
// and clicks: a device is used by clicking its icon, a bay fires while its icon is
// selected and the button is held over the play field (a forced-fire bay keeps its first
// point; under overcharge every bay fires at the automatic target by itself). Bays launch
// their munitions through fireMunition, which scatters them by the part's recoil.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {
class Battleground;
class Ship;
class Munition;
}  // namespace battle

namespace battle::parts {

class ShipPart : public objects::Actor {
public:
    CORE_CLASS(ShipPart, "battle.parts.ShipPart", objects::Actor)

    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    static constexpr double RECOIL_DECAY = 0.99;

    static std::shared_ptr<ShipPart> create();
    void construct();

    std::weak_ptr<Ship> parentShip;                                 // the ship that carries the part
    std::shared_ptr<definitions::item::ItemDefinition> definition;  // the item it was built from
    std::shared_ptr<qor::game::Entity> extraButton;  // the player's ability icon of the item (battle::ShipDisplay)
    int rechargeTicks = 0;                                          // the charge of bays and bridge devices
    double recoil = 0;                                              // scatter of the next munitions
    bool forcingFire = false;                                       // a forced-fire bay holds its first point
    double forcingFireX = 0, forcingFireY = 0;
    double mouseX = 0, mouseY = 0;  // the aim point

    // What the part shoots at: the automatic target, unless a bay says otherwise.
    virtual std::shared_ptr<objects::Actor> getTarget();
    // A capital ship or flare of the other side, or none.
    virtual std::shared_ptr<objects::Actor> getAutoTarget();
    virtual bool attractedToFlares() { return false; }
    virtual bool mouseInPlayField();
    // A bay whose item fires at a fixed point.
    virtual bool shouldForceFire();
    // Whether the part may fire or launch now: not once the battle is over or the ship is
    // dying, nor while a prompt or panel is open or within a few ticks of one closing.
    virtual bool canFire();
    // The player's use of the part.
    virtual void click() {}
    virtual ImagePtr getIcon() { return nullptr; }

    // A new munition of that class, filled in from this part: its damage, a start near the
    // part, its end point at the aim point scattered by the recoil (or, for any shot but the
    // player's own aimed one, on the target), its side, depth, item, ship and target.
    template <class M> std::shared_ptr<M> fireMunition() {
        auto munition = M::create();
        fillMunition(*munition);
        return munition;
    }

    void _init() override;
    void _update() override;

protected:
    std::shared_ptr<Ship> ship() const { return parentShip.lock(); }
    std::shared_ptr<Battleground> battleground() const;
    virtual void fillMunition(Munition& munition);

private:
    void handlePlayerInput(Battleground& battle);
    void aimAtMouse();
    bool ownAimedShot() const;
};

}  // namespace battle::parts
