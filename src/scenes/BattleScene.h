#pragma once
// The scene of a fight between the player's capital ship and the enemy's. What stands here
// is what the ship items read of it: bridge devices may be used only in a battle, and once
// every enemy ship is dying (stopAllDamage) only the tractor sweep still works. The battle
// itself (field, ships, end tests, loot) arrives with the battle.

#include <memory>
#include <vector>

#include "scenes/GameScene.h"

namespace scenes {

class BattleScene : public GameScene {
public:
    CORE_CLASS(BattleScene, "scenes.BattleScene", GameScene)

    static std::shared_ptr<BattleScene> create();

    bool stopAllDamage = false;     // every enemy ship is dying: the battle's end phase
    bool questBattle = false;       // a fight of the story or of a mission
    bool allowFleeInQuest = false;  // whether such a fight may be fled
    // The colour cast (red, green, blue, 0 to 255) that tints every actor by its depth;
    // empty while the scene has none.
    std::vector<int> coloring;
};

}  // namespace scenes
