/*
 * Shows a picked sabotage reason as a notice with one ok answer.
 */
#include "dialog/DialogPromptSabotageEnd.h"

#include "definitions/event/SabotageDefinition.h"

namespace dialog {

std::shared_ptr<DialogPromptSabotageEnd> DialogPromptSabotageEnd::create() {
    auto prompt = std::make_shared<DialogPromptSabotageEnd>();
    prompt->construct();
    return prompt;
}

void DialogPromptSabotageEnd::construct() {
    DialogPrompt::construct();
    // Clears the title that every prompt starts with, so this must follow the base construct.
    title.clear();
}

void DialogPromptSabotageEnd::_init() { setup(definitions::event::SabotageDefinition::pickSabotageReason(), {"ok"}); }

CORE_REGISTER(DialogPromptSabotageEnd) {}

}  // namespace dialog
