/*
 * Lists a talk item's title, icon, speaker and text as its fields.
 */
#include "dialog/DialogPromptCharacterTalk.h"

#include "definitions/character/CharacterDefinition.h"
#include "qor/flash/display/Image.h"

namespace dialog {

CORE_FIELDS(DialogPromptCharacterTalk, title, titleIcon, character, text)

}  // namespace dialog
