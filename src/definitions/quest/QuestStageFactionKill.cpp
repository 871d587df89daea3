/*
 * Each matching victory lowers amount, which is goal and progress in one, so the saved value and
 * the instructions both show what is left.
 */
#include "definitions/quest/QuestStageFactionKill.h"

#include "definitions/GameWorld.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"

namespace definitions::quest {

void QuestStageFactionKill::handleVictory(const std::shared_ptr<character::CharacterDefinition>& enemy) {
    if (!enemy || !enemy->faction || enemy->faction->number != faction) return;
    // From 2, the second matching victory reaches 0 and ends the stage. A start at 0 still needs
    // one victory, because the test follows the decrement.
    if (--amount <= 0) done = true;
}

std::string QuestStageFactionKill::getInstructions() {
    const auto world = GameWorld::running();
    const auto record = world ? world->getFaction(faction) : nullptr;
    return "Kill " + std::to_string(amount) + " more " + (record ? record->name : std::string()) + "s.";
}

CORE_REGISTER(QuestStageFactionKill) {
    CORE_ADD_FIELDS(QuestStageFactionKill, faction, amount)
    b.save({"barText", "faction", "amount", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
