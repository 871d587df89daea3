#pragma once
// One screenful of a prompt: its talk items and its answers, shown in order.

#include <memory>
#include <vector>

#include "core/Object.h"

namespace dialog {

class DialogPromptCharacterTalk;
class DialogPromptOption;

class DialogPromptStage : public core::Object {
public:
    CORE_CLASS(DialogPromptStage, "dialog.DialogPromptStage", core::Object)

    std::vector<std::shared_ptr<DialogPromptCharacterTalk>> talk;
    std::vector<std::shared_ptr<DialogPromptOption>> options;
};

}  // namespace dialog
