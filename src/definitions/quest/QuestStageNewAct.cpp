/*
 * Raises the current player's act by one and ends the stage in the same update; for act 3 it also
 * overwrites one faction standing.
 */
#include "definitions/quest/QuestStageNewAct.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"

namespace definitions::quest {

void QuestStageNewAct::update(QuestDefinition&) {
    if (act != 2 && act != 3) return;
    const auto running = GameWorld::currentPlayer();
    // Without the done check a repeated update would raise the act again.
    if (!done && running) {
        auto& player = *running;
        // Counts up instead of assigning act, so the result depends on the act the player is in.
        player.act += 1;
        const auto confederacy = static_cast<std::size_t>(factions::FactionDefinition::FACTION_CONFEDERACY);
        if (act == 3 && player.factionAffiliation.size() > confederacy)
            player.factionAffiliation[confederacy] = ACT_THREE_CONFEDERACY;
    }
    done = true;
}

CORE_REGISTER(QuestStageNewAct) {
    CORE_ADD_FIELDS(QuestStageNewAct, act)
    b.save({"barText", "startDialog", "endDialog", "description", "payment", "act"});
}

}  // namespace definitions::quest
