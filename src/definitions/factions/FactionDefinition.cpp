#include "definitions/factions/FactionDefinition.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"

namespace definitions::factions {

namespace {

const character::PlayerDefinition& runningPlayer() { return *base::WorldData::_singleton->player; }

}  // namespace

// Only asked while a game runs, when the player's lists hold an entry per faction.
double FactionDefinition::affiliation() const {
    return runningPlayer().factionAffiliation.at(static_cast<std::size_t>(number));
}

bool FactionDefinition::treatAggressively() const {
    return runningPlayer().factionAggressive.at(static_cast<std::size_t>(number));
}

CORE_REGISTER(FactionDefinition) {
    CORE_ADD_FIELDS(FactionDefinition, name, shortName, description, number)
    b.readOnlyStaticField("FACTION_CONFEDERACY", &FactionDefinition::FACTION_CONFEDERACY)
        .readOnlyStaticField("FACTION_PIRATES", &FactionDefinition::FACTION_PIRATES)
        .readOnlyStaticField("FACTION_KOTH", &FactionDefinition::FACTION_KOTH)
        .readOnlyStaticField("FACTION_BROTHERHOOD", &FactionDefinition::FACTION_BROTHERHOOD)
        .readOnlyStaticField("FACTION_TRICORP", &FactionDefinition::FACTION_TRICORP)
        .readOnlyStaticField("FACTION_TRADERS", &FactionDefinition::FACTION_TRADERS)
        .readOnlyStaticField("FACTION_BOUNTY_HUNTERS", &FactionDefinition::FACTION_BOUNTY_HUNTERS)
        .readOnlyStaticField("FACTION_RUSTBACKERS", &FactionDefinition::FACTION_RUSTBACKERS)
        .readOnlyStaticField("FACTION_NEUTRAL", &FactionDefinition::FACTION_NEUTRAL)
        .readOnlyStaticField("factionsCount", &FactionDefinition::factionsCount);
}

}  // namespace definitions::factions
