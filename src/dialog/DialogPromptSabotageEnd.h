#pragma once
// The notice that the sabotage of the player's ship is over, telling who was behind it.

#include <memory>
#include <string>

#include "dialog/DialogPrompt.h"

namespace dialog {

class DialogPromptSabotageEnd : public DialogPrompt {
public:
    CORE_CLASS(DialogPromptSabotageEnd, "dialog.DialogPromptSabotageEnd", DialogPrompt)

    static std::shared_ptr<DialogPromptSabotageEnd> create();
    void construct();

    void _init() override;
    std::string getTitleIcon() const override { return ""; }
    std::string getPortraitName() const override { return "sabotage0001.png"; }
};

}  // namespace dialog
