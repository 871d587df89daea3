#include "dialog/DialogPromptSabotageEnd.h"

#include "definitions/event/SabotageDefinition.h"

namespace dialog {

std::shared_ptr<DialogPromptSabotageEnd> DialogPromptSabotageEnd::create() {
    auto prompt = std::make_shared<DialogPromptSabotageEnd>();
    prompt->construct();
    return prompt;
}

void DialogPromptSabotageEnd::construct() {
    qor::game::Entity::construct();
    text = definitions::event::SabotageDefinition::pickSabotageReason();
}

CORE_FIELDS(DialogPromptSabotageEnd, text)

}  // namespace dialog
