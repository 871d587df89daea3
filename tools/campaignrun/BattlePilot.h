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

    // Below this share of its hull the ship flees: the beacon takes some seconds to carry it
    // out, under fire all the while.
    static constexpr double FLEE_BELOW = 0.45;
    static constexpr int FLEE_RETRY = 300;  // ticks before a flight that did not start is tried again
    // A fight in which no hull changes for this long (shields that outlast the guns on both
    // sides) goes nowhere: the captain flees it.
    static constexpr int STALEMATE_TICKS = 3000;
    // Enemy hulls this many times the ship's own, as they stand, are not fought on: a flight
    // takes seconds under fire, so the captain goes while the hull can bear them.
    static constexpr double HOPELESS_ODDS = 3;

private:
    bool pickWeapons();
    bool flee();
    std::shared_ptr<battle::Ship> weakestEnemy() const;
    std::shared_ptr<battle::Ship> ownShip() const;
    void begin();
    bool hopeless();

    std::weak_ptr<qor::game::Scene> battle_;
    int picked_ = 0;
    int fledAt_ = -1;  // the tick of the last press of Flee
    std::weak_ptr<battle::Ship> lastTarget_;
    double hulls_ = -1;   // every ship's hull together, as last seen to change
    int hullsSince_ = 0;  // the tick it last changed
};

}  // namespace campaign
