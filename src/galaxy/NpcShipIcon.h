#pragma once
// A ship of another captain on the galaxy map. What stands here is what the player's records
// read and write: its captain, its faction, whether it chases the player, and its part in an
// encounter (in battle, and the cool-down after one). Its flight, contacts and drawing arrive
// with the galaxy's ships.

#include <memory>

#include "qor/game/Entity.h"

namespace definitions::character {
class CharacterDefinition;
}

namespace galaxy {

class NpcShipIcon : public qor::game::Entity {
public:
    CORE_CLASS(NpcShipIcon, "galaxy.NpcShipIcon", qor::game::Entity)

    static std::shared_ptr<NpcShipIcon> create();

    std::shared_ptr<definitions::character::CharacterDefinition> character;  // its captain
    int factionNumber = 0;
    bool chasingPlayer = false;
    bool in_battle = false;   // its encounter with the player is being fought
    int battle_cooldown = 0;  // ticks before it may meet the player again
};

}  // namespace galaxy
