#pragma once
// The one record of the player's current encounter on the galaxy map, held by the world
// state. The encounter's states, outcome and loot are built on this class by the battle
// work; for now the world state makes it empty.

#include "core/Object.h"

namespace definitions {

class PlayerBattleData : public core::Object {
public:
    CORE_CLASS(PlayerBattleData, "definitions.PlayerBattleData", core::Object)
};

}  // namespace definitions
