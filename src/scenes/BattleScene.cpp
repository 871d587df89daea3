#include "scenes/BattleScene.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "qor/InputManager.h"
#include "qor/tools/Mouse.h"

namespace scenes {

std::shared_ptr<BattleScene> BattleScene::create() {
    auto scene = std::make_shared<BattleScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(BattleScene, stopAllDamage, questBattle, allowFleeInQuest, coloring, enemy, doneQuest, fleeHealth, endHealth,
            extraLogic, mainQuest, questDefinition)

double BattleScene::controlMouseY = 518;

bool BattleScene::mouseInPlayField() { return qor::InputManager::mouse->y < controlMouseY; }

}  // namespace scenes
