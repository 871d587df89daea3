/*
 * Compares the player's money with the amount while the map is shown, and gives the same amount to
 * StepWait to describe the wait.
 */
#include "definitions/quest/QuestStageGetMoney.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageGetMoney::update(QuestDefinition&) {
    const auto player = GameWorld::currentPlayer();
    // The comparison is strict: for an amount of 500, 500 is not enough and 501 is.
    if (running().onMap() && player && player->money > amount) done = true;
}

StepWait QuestStageGetMoney::waitsOn(const character::PlayerDefinition& player) {
    return StepWait::money(amount, true, player);
}

CORE_REGISTER(QuestStageGetMoney) {
    CORE_ADD_FIELDS(QuestStageGetMoney, amount)
    b.save({"barText", "startDialog", "endDialog", "description", "amount", "payment"});
}

}  // namespace definitions::quest
