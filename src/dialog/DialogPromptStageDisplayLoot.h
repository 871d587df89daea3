#pragma once
// Draws the loot of a won battle inside a prompt: one line per good given and the credits.
// What stands here is the plain list; the row-by-row reveal with its counting-up arrives with
// the loot display's own work.

#include <memory>

#include "dialog/DialogPromptStageDisplayTalk.h"

namespace dialog {

class DialogPromptStageDisplayLoot : public DialogPromptStageDisplayTalk {
public:
    CORE_CLASS(DialogPromptStageDisplayLoot, "dialog.DialogPromptStageDisplayLoot", DialogPromptStageDisplayTalk)

    static std::shared_ptr<DialogPromptStageDisplayLoot> create(const std::shared_ptr<DialogPromptCharacterTalk>& item);

    void setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) override;
};

}  // namespace dialog
