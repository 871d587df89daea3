/*
 * Lifts two entries of the current player's standing list in a single update, then ends the stage
 * whether or not there is a player.
 */
#include "definitions/quest/QuestStageTruce.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"

namespace definitions::quest {

void QuestStageTruce::update(QuestDefinition&) {
    if (const auto player = GameWorld::currentPlayer()) {
        auto& standing = player->factionAffiliation;
        for (int faction : {factions::FactionDefinition::FACTION_CONFEDERACY, factions::FactionDefinition::FACTION_TRICORP}) {
            const auto i = static_cast<std::size_t>(faction);
            // Only ever raises: 0.4 becomes 0.75, while 0.9 stays. The size test skips a faction
            // the list has no entry for.
            if (i < standing.size() && standing[i] < TRUCE_STANDING) standing[i] = TRUCE_STANDING;
        }
    }
    done = true;
}

CORE_REGISTER(QuestStageTruce) {
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
