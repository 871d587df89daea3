#pragma once
// A ship of another captain on the galaxy map. What stands here is what the player's records
// and the map's hazards read and write: its captain, its faction, whether it chases the
// player, its part in an encounter (in battle, and the cool-down after one), whether it is
// a ship at all (crates, ruins and beacons are not) and the lane it sits on. Its flight,
// contacts and drawing arrive with the galaxy's ships.

#include <memory>

#include "galaxy/ShipIcon.h"

namespace definitions::character {
class CharacterDefinition;
}

namespace galaxy {

class TradeLane;

class NpcShipIcon : public ShipIcon {
public:
    CORE_CLASS(NpcShipIcon, "galaxy.NpcShipIcon", ShipIcon)

    static std::shared_ptr<NpcShipIcon> create();

    std::shared_ptr<definitions::character::CharacterDefinition> character;  // its captain
    int factionNumber = 0;
    bool chasingPlayer = false;
    bool in_battle = false;   // its encounter with the player is being fought
    int battle_cooldown = 0;  // ticks before it may meet the player again
    bool isAShip = true;      // false for crates, ruins, loot and beacons
    std::shared_ptr<TradeLane> hoveringTradeLane;  // the lane it sits on, or none

    // Its faction; the captain of that faction arrives with the galaxy's characters.
    virtual void setFaction(int faction, double levelMultiplier = 1.0, int fixedLevel = -1);
    void cleanUp() override;
};

}  // namespace galaxy
