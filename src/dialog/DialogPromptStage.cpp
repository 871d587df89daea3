/*
 * Lists a stage's talk items and answers as its fields.
 */
#include "dialog/DialogPromptStage.h"

#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/DialogPromptOption.h"

namespace dialog {

CORE_FIELDS(DialogPromptStage, talk, options)

}  // namespace dialog
