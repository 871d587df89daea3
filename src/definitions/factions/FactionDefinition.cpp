#include "definitions/factions/FactionDefinition.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"

namespace definitions::factions {

namespace {

// Whether the list has an entry for the faction number.
template <class List> bool reaches(const List& list, int number) {
    return number >= 0 && static_cast<std::size_t>(number) < list.size();
}

}  // namespace

// Asked by the map and the encounters; with no game running, or a faction the player's
// lists do not reach, the faction counts as unfriendly but not marked hostile.
double FactionDefinition::affiliation() const {
    const auto player = GameWorld::currentPlayer();
    if (!player || !reaches(player->factionAffiliation, number)) return 0;
    return player->factionAffiliation[static_cast<std::size_t>(number)];
}

bool FactionDefinition::treatAggressively() const {
    const auto player = GameWorld::currentPlayer();
    if (!player || !reaches(player->factionAggressive, number)) return false;
    return player->factionAggressive[static_cast<std::size_t>(number)];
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
