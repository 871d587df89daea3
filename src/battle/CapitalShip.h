#pragma once
// Every ship on the battle field is a capital ship: the player's, the enemy's and the allies
// a distress call brings in. Its own steering, evasion and flight arrive with the battle.

#include <memory>

#include "battle/Ship.h"

namespace battle {

class CapitalShip : public Ship {
public:
    CORE_CLASS(CapitalShip, "battle.CapitalShip", Ship)

    static constexpr int NO_SIDE = -1;

    // A ship of that side; left out, the side a new actor has.
    static std::shared_ptr<CapitalShip> create(int side = NO_SIDE);
    void construct(int side = NO_SIDE);
};

}  // namespace battle
