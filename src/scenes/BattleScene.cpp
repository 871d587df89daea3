#include "scenes/BattleScene.h"

namespace scenes {

std::shared_ptr<BattleScene> BattleScene::create() {
    auto scene = std::make_shared<BattleScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(BattleScene, stopAllDamage, questBattle, allowFleeInQuest, coloring)

}  // namespace scenes
