/*
 * Hands the speaker and the line to the core field list.
 */
#include "dialog/CharacterTalk.h"

#include "definitions/character/CharacterDefinition.h"

namespace dialog {

CORE_FIELDS(CharacterTalk, character, text)

}  // namespace dialog
