/*
 * Makes a named modifier in one step; an option later adds its level to its chance.
 */
#include "dialog/DialogPromptFactor.h"

namespace dialog {

std::shared_ptr<DialogPromptFactor> DialogPromptFactor::create(const std::string& name, int level) {
    auto factor = std::make_shared<DialogPromptFactor>();
    factor->name = name;
    factor->level = level;
    return factor;
}

CORE_FIELDS(DialogPromptFactor, name, level)

}  // namespace dialog
