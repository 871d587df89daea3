#pragma once
// The shot of the guns, the laser bay and the weapon drones: a beam that streaks in a
// straight line from its muzzle point to its end point, 10 units a tick, and deals its
// damage where it ends (wherever its target has gone meanwhile). Only a full-size shot
// (muzzleScale 1, the laser bay's) is loud and shows a muzzle flash; the bay's big beam
// keeps its picture's handle at its far end. A laser whose end point is its muzzle point
// has no direction: it ends on its first tick, dealing its damage there.

#include <memory>

#include "battle/Munition.h"

namespace battle {

class Laser : public Munition {
public:
    CORE_CLASS(Laser, "battle.Laser", Munition)

    static constexpr double STEP = 10;

    static std::shared_ptr<Laser> create();
    void construct();

    std::shared_ptr<qor::game::Entity> muzzle;  // the flash it made, removed with it
    std::shared_ptr<objects::Actor> bay;         // the gun that fired it
    double muzzleScale = 1.0;
    bool big = false;

    // One step along the line.
    virtual void move();

    void _init() override;
    void _update() override;
    void _remove() override;

private:
    // The length of the line from the muzzle to the end point, and its direction.
    double lineLength(double& ux, double& uy) const;
    void showMuzzle();
};

}  // namespace battle
