#pragma once
// A scripted dialog shown full screen, as a scene of its own over a black backdrop, with the
// dialog's scene backdrops drifting slowly behind it; and the one entry point through which
// the game asks for a dialog (create), full screen or as an overlay of the running scene.
// Overlays asked for while a prompt holds the scene's input wait in a queue, oldest first,
// and the galaxy, docked and battle scenes open them one at a time once the input is free.

#include <deque>
#include <memory>
#include <string>

#include "qor/game/Entity.h"
#include "scenes/GameScene.h"

namespace dialog {
class DialogContainer;
}

namespace scenes {

class DialogScene : public GameScene {
public:
    CORE_CLASS(DialogScene, "scenes.DialogScene", GameScene)

    static constexpr int SCROLL_TICKS = 1000;
    static constexpr double SCROLL_FROM = -100;

    static std::shared_ptr<DialogScene> create();
    // Shows dialog `number` (counted from 0) of that file: full screen as a scene of its own
    // pushed over the running one, else as an overlay of the running scene, queued while a
    // prompt holds its input.
    static void create(int number, const std::string& file, bool fullScreen = false);

    // The dialog this scene plays, set before it is pushed.
    int dialogNumber = 0;
    std::string dialogFile;
    std::shared_ptr<qor::game::Entity> backing;
    std::shared_ptr<dialog::DialogContainer> dc;
    int scrollProgress = 0;

    // The overlays waiting, oldest first: numbers and files side by side.
    static std::deque<int> creationQueue;
    static std::deque<std::string> creationFilesQueue;

    // Opens the oldest waiting overlay in the scene being updated once its input is free.
    static void updateCreation();
    // The scene being updated has a display panel open.
    static bool hasPanel();

    void initialise() override;
    void _update() override;
    // Kept under a battle that one of its stages starts, to go on once the battle is over.
    bool replaceOnStack() const override { return false; }

    static void reset() {
        creationQueue.clear();
        creationFilesQueue.clear();
    }

private:
    void driftBackdrop();
};

}  // namespace scenes
