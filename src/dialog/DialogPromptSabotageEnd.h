#pragma once
// The notice that the sabotage of the player's ship is over, telling who was behind it.
// What stands here is its text, picked when it is made; the prompt's panel and button
// arrive with the dialogs.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace dialog {

class DialogPromptSabotageEnd : public qor::game::Entity {
public:
    CORE_CLASS(DialogPromptSabotageEnd, "dialog.DialogPromptSabotageEnd", qor::game::Entity)

    static std::shared_ptr<DialogPromptSabotageEnd> create();
    void construct();

    std::string text;  // the reason shown
};

}  // namespace dialog
