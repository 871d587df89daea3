#include "definitions/quest/QuestStageBattle.h"

#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "definitions/quest/QuestDefinition.h"
#include "qor/Machine.h"
#include "scenes/BattleScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageBattle::update(QuestDefinition& quest) {
    const auto gs = galaxyScene();
    if (!gs || gs->hasDialogScene() || createdBattle) return;
    const auto machine = gs->machine.lock();
    if (!machine) return;
    auto battle = scenes::BattleScene::create();
    auto enemy = character::CharacterDefinition::create();
    enemy->targetShipLevel = level;
    enemy->name = name;
    enemy->redoShip();
    enemy->winText = winText;
    enemy->loseText = loseText;
    enemy->fleeText = fleeText;
    enemy->enemyFleeText = enemyFleeText;
    battle->enemy = enemy;
    battle->allowFleeInQuest = allowFlee != 0;
    battle->doneQuest = self<QuestStage>();
    battle->fleeHealth = fleeHealth;
    battle->endHealth = endHealth;
    battle->extraLogic = extraLogic;
    battle->questBattle = true;
    battle->mainQuest = quest.mainQuest;
    battle->questDefinition = quest.self<QuestDefinition>();
    enemy->portraitName = definitions::character::PortraitNames::getPortrait(enemy->name);
    machine->pushScene(battle);
    createdBattle = true;
}

CORE_REGISTER(QuestStageBattle) {
    CORE_ADD_FIELDS(QuestStageBattle, level, name, portraitName, fleeHealth, endHealth, extraLogic, winText, loseText, fleeText, enemyFleeText,
                    allowFlee, createdBattle)
    b.save({"barText", "startDialog", "endDialog", "level", "name", "portraitName", "description", "payment",
            "fleeHealth", "endHealth", "extraLogic", "winText", "loseText", "fleeText", "enemyFleeText", "allowFlee",
            "fullScreenDialog"});
}

}  // namespace definitions::quest
