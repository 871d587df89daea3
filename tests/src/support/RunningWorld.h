#pragma once
// A world state with a new player, as a running game has, without loading any table or
// building the galaxy; every test starts without one (the world state's reset).

#include <memory>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"

namespace support {

inline std::shared_ptr<base::WorldData> runningWorld(int tradeSkill = 1) {
    auto world = std::make_shared<base::WorldData>();
    world->player = std::make_shared<definitions::character::PlayerDefinition>();
    world->player->skills[definitions::character::PlayerDefinition::SKILL_TRADE] = tradeSkill;
    base::WorldData::_singleton = world;
    return world;
}

}  // namespace support
