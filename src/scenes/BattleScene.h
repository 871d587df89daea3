#pragma once
// The scene of a fight between the player's capital ship and the enemy's. What stands here
// is what the ship items read of it: bridge devices may be used only in a battle, and once
// every enemy ship is dying (stopAllDamage) only the tractor sweep still works. The battle
// itself (field, ships, end tests, loot) arrives with the battle.

#include <memory>
#include <string>
#include <vector>

#include "battle/CapitalShip.h"
#include "scenes/GameScene.h"

namespace definitions::character {
class CharacterDefinition;
}
namespace definitions::quest {
class QuestDefinition;
class QuestStage;
}  // namespace definitions::quest
namespace gui {
class PlayerUserInterface;
}

namespace scenes {

class BattleScene : public GameScene {
public:
    CORE_CLASS(BattleScene, "scenes.BattleScene", GameScene)

    static std::shared_ptr<BattleScene> create();

    bool stopAllDamage = false;     // every enemy ship is dying: the battle's end phase
    bool questBattle = false;       // a fight of the story or of a mission
    bool allowFleeInQuest = false;  // whether such a fight may be fled
    // What the maker of a quest battle sets before pushing it: the opposing captain, the
    // stage the battle finishes, the enemy's flee and end thresholds (percent of health, 0
    // for none), the scripted behaviour by name, and the quest it belongs to.
    std::shared_ptr<definitions::character::CharacterDefinition> enemy;
    std::shared_ptr<definitions::quest::QuestStage> doneQuest;
    int fleeHealth = 0;
    int endHealth = 0;
    std::string extraLogic;
    bool mainQuest = false;
    std::shared_ptr<definitions::quest::QuestDefinition> questDefinition;
    // The colour cast (red, green, blue, 0 to 255) that tints every actor by its depth;
    // empty while the scene has none.
    std::vector<int> coloring;
    double farDepth = 0.6;
    bool mainMenu = false;
    std::shared_ptr<battle::CapitalShip> playerShip;
    std::shared_ptr<gui::PlayerUserInterface> playerUserInterface;
    static double controlMouseY;
    virtual bool finished() { return playerShip && playerShip->dying; }
    virtual bool mouseInPlayField();
};

}  // namespace scenes
