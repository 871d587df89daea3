#pragma once
// The captain in battle, a plain way of fighting: every weapon bay picked, the mouse held on
// the weakest enemy ship still fighting, and Flee once the hull falls below a quarter where
// the battle allows it. A newcomer fights late, by what he saw a moment ago: he fires a
// weapon half a second to a second after it shows ready, where the nearest enemy stood
// half a second to a second before, and never steers. A battle the captain sits out is
// lost: nothing is pressed in it.

#include <deque>
#include <memory>
#include <vector>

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
    // A newcomer reacts to what he saw this many ticks before, drawn anew at every look.
    static constexpr int REACTION_LEAST = 50, REACTION_MOST = 100;
    static constexpr int FIRE_PRESS = 30;  // ticks a newcomer's shot holds the button

private:
    // Where an enemy ship was drawn at a look, and how far from the captain's own.
    struct Seen {
        double x = 0, y = 0, distance = 0;
    };
    struct Sight {
        int tick = 0;
        std::vector<Seen> ships;
    };

    bool sitOut();
    bool fightAsANewcomer();
    bool weaponReady() const;
    void look();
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
    std::deque<Sight> seen_;  // the newcomer's looks, oldest first
    int fireAt_ = -1;         // when the newcomer fires at the weapon he saw ready
};

}  // namespace campaign
