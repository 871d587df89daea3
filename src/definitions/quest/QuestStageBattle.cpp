/*
 * Hands the stage's own fields to the map's scene code as a battle and remembers that it was
 * accepted; nothing here ends the stage.
 */
#include "definitions/quest/QuestStageBattle.h"

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageBattle::update(QuestDefinition& quest) {
    // A refused start leaves createdBattle false, so the next update asks again; once accepted, no
    // second battle starts.
    if (!createdBattle && running().startBattle(*this, quest)) createdBattle = true;
}

CORE_REGISTER(QuestStageBattle) {
    CORE_ADD_FIELDS(QuestStageBattle, level, name, portraitName, fleeHealth, endHealth, extraLogic, winText, loseText, fleeText, enemyFleeText,
                    allowFlee, createdBattle)
    b.save({"barText", "startDialog", "endDialog", "level", "name", "portraitName", "description", "payment",
            "fleeHealth", "endHealth", "extraLogic", "winText", "loseText", "fleeText", "enemyFleeText", "allowFlee",
            "fullScreenDialog"});
}

}  // namespace definitions::quest
