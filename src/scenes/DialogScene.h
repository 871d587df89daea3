#pragma once
// A scene that plays one dialog of a dialog file. What stands here is what the player's
// record sets before pushing it: the dialog's number and file. Playing it arrives with the
// dialogs.

#include <memory>
#include <string>

#include "scenes/GameScene.h"

namespace scenes {

class DialogScene : public GameScene {
public:
    CORE_CLASS(DialogScene, "scenes.DialogScene", GameScene)

    static std::shared_ptr<DialogScene> create();

    int dialogNumber = 0;
    std::string dialogFile;
};

}  // namespace scenes
