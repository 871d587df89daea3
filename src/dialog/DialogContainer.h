#pragma once
// A scripted dialog shown inside a game scene, over the scene's own picture. What stands
// here is which dialog it plays; the game scenes ask whether one is showing. The dialog
// player (stages, portraits, choices) arrives with the dialogs.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace dialog {

class DialogContainer : public qor::game::Entity {
public:
    CORE_CLASS(DialogContainer, "dialog.DialogContainer", qor::game::Entity)

    static std::shared_ptr<DialogContainer> create(int dialogNumber = 0, const std::string& dialogFile = "");
    void construct(int number = 0, const std::string& file = "");

    int dialogNumber = 0;
    std::string dialogFile;
};

}  // namespace dialog
