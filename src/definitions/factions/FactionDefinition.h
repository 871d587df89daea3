#pragma once
// One of the nine factions of the galaxy: its texts and its number. The numbers are fixed
// here and index every per-faction list of the game (the player's standing, the space maps'
// faction levels, captains, battles); the texts come from the "factions" section of
// "quotes.dat" when the world state makes the records. Whether a faction's ships attack the
// player depends on the player's standing with it and on whether the player marked it as
// hostile, both kept in the player's record and read at the moment of asking.

#include <string>

#include "core/Object.h"

namespace definitions::factions {

class FactionDefinition : public core::Object {
public:
    CORE_CLASS(FactionDefinition, "definitions.factions.FactionDefinition", core::Object)

    static constexpr int FACTION_CONFEDERACY = 0;
    static constexpr int FACTION_PIRATES = 1;
    static constexpr int FACTION_KOTH = 2;
    static constexpr int FACTION_BROTHERHOOD = 3;
    static constexpr int FACTION_TRICORP = 4;
    static constexpr int FACTION_TRADERS = 5;
    static constexpr int FACTION_BOUNTY_HUNTERS = 6;
    static constexpr int FACTION_RUSTBACKERS = 7;
    static constexpr int FACTION_NEUTRAL = 8;
    // The factions 0 to 7, which hold territory (the space maps keep a level for each); the
    // neutral faction lies outside the count but has a record of its own.
    static constexpr int factionsCount = 8;

    std::string name;
    std::string shortName;
    std::string description;
    int number = 0;  // also its position in the world state's list

    // The running player's standing with this faction.
    virtual double affiliation() const;
    // Whether the running player has chosen to treat this faction as hostile.
    virtual bool treatAggressively() const;
};

}  // namespace definitions::factions
