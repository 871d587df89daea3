#pragma once
// The base of the shots that fly a timed path from their firer to a destination: lasers,
// missiles, flak bursts and mines. The destination is a fixed end point, or, for a homing
// shot, a point on its target, read afresh every tick. The path bows out sideways in the
// middle of the flight (an enemy's shot downward, the player's upward) and lands exactly on
// the destination when the flight time is up; meanwhile the shot's depth drifts toward the
// other side's plane. Each tick the position is worked out afresh from the start point, so
// nothing adds up along the way. Subclasses choose whether they use this flight and what
// happens at its end; the firer fills the shot in right after making it.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class Ship;

class Munition : public objects::Actor {
public:
    CORE_CLASS(Munition, "battle.Munition", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static std::shared_ptr<Munition> create();
    void construct();

    double endX = 0, endY = 0;  // the destination of a shot that does not home
    std::shared_ptr<objects::Actor> target;
    double targetOffsetX = 0, targetOffsetY = 0;  // the point on the target a homing shot flies to
    std::shared_ptr<definitions::item::ItemDefinition> definition;  // the firing item
    double middleOffsetX = 0, middleOffsetY = 0;  // the bow of the path
    bool homing = false;
    double timeTicks = 150;  // flight time
    std::weak_ptr<Ship> parentShip;
    double trajectoryVariation = 400;  // the largest bow
    double recoilAmount = 10;          // scatter of the end point per unit of the firer's recoil
    int damage = 0;
    std::shared_ptr<Frames> anim;
    double initialDepth = 0;  // the depth at firing

    virtual double getDestX();
    virtual double getDestY();
    // The share of the flight done, 0 to 1.
    virtual double getProgress();
    // Places the shot on its path for this tick.
    virtual void moveTowardsDest();

    void _init() override;
    void _update() override;

protected:
    // Missiles bow upward whichever side fired them.
    virtual bool bowsUpward() const { return false; }
    double flightShare() const;
};

}  // namespace battle
