#pragma once
// The scene of a scripted dialog. What stands here is the queue of dialogs that game code
// asks for while a panel may be open: every game scene opens the next one, in itself, on
// the first tick on which no modal panel is open. The dialog player arrives with the
// dialogs.

#include <deque>
#include <memory>
#include <string>

#include "scenes/GameScene.h"

namespace scenes {

class DialogScene : public GameScene {
public:
    CORE_CLASS(DialogScene, "scenes.DialogScene", GameScene)

    static std::shared_ptr<DialogScene> create();
    // Shows dialog `number` (counted from 0) of that file: full screen as a scene of its own
    // pushed over the running one, else as an overlay of the running scene, queued while a
    // panel is open.
    static void create(int number, const std::string& file, bool fullScreen = false);

    // The dialog this scene plays, set before it is pushed.
    int dialogNumber = 0;
    std::string dialogFile;

    struct QueuedDialog {
        int number = 0;
        std::string file;
    };
    static std::deque<QueuedDialog> dialogsToCreate;

    // Asks for that dialog of that dialog file to open in the next game scene that can show it.
    static void queueCreation(int number, const std::string& file);
    // Opens the next queued dialog in the scene being updated once no panel is open there.
    static void updateCreation();

    static void reset() { dialogsToCreate.clear(); }
};

}  // namespace scenes
