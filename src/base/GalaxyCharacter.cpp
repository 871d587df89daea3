/*
 * Tells whether a record serves a faction by searching its list; an empty list serves none.
 */
#include "base/GalaxyCharacter.h"

#include <algorithm>

namespace base {

bool GalaxyCharacter::factionValid(int faction) const {
    return std::find(factions.begin(), factions.end(), faction) != factions.end();
}

CORE_FIELDS(GalaxyCharacter, names, portrait, factions, levelLow, levelHigh)

}  // namespace base
