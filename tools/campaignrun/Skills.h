#pragma once
// Spends the captain's free skill points in the Player tab, one "+" at a time: Navigation
// first while a place the errand needs asks more of it, then Piloting while a stronger hull
// seen in a shipyard asks more of it, then the skill that is lowest.

#include "Hud.h"
#include "Pilot.h"

namespace campaign {

class Skills {
public:
    explicit Skills(Deck& deck) : deck_(deck), hud_(deck) {}

    // One step of spending; false when there is nothing to spend or nothing to click.
    bool spend(int navigationWanted, int pilotingWanted);

private:
    int choose(int navigationWanted, int pilotingWanted) const;

    Deck& deck_;
    Hud hud_;
};

}  // namespace campaign
