#include "definitions/character/PlayerDefinition.h"

namespace definitions::character {

CORE_REGISTER(PlayerDefinition) {
    CORE_ADD_FIELDS(PlayerDefinition, skills, factionAffiliation, factionAggressive)
}

}  // namespace definitions::character
