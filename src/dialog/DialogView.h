#pragma once
// The scripted dialogs as the prompts and panels see them: whether a scene is a dialog shown
// full screen, and the one way to ask for a dialog. The dialog's scene stands above them and
// gives this once at start-up (install). Without it no scene is a dialog and none opens.

#include <memory>
#include <string>

#include "core/Installed.h"

namespace qor::game {
class Scene;
}

namespace dialog {

class DialogView : public core::Installed<DialogView> {
public:
    using ScenePtr = std::shared_ptr<qor::game::Scene>;

    DialogView() = default;
    DialogView(const DialogView&) = delete;
    DialogView& operator=(const DialogView&) = delete;
    virtual ~DialogView() = default;

    // The scene is a dialog shown full screen.
    virtual bool isDialogScene(const ScenePtr&) const { return false; }
    // Shows dialog `number` (counted from 0) of that file: full screen, or over the running
    // scene once its input is free.
    virtual void open(int number, const std::string& file, bool fullScreen = false) const {
        (void)number;
        (void)file;
        (void)fullScreen;
    }
};

}  // namespace dialog
