/*
 * Shows the opener's title and text with an OK button, and can start a take-off when removed.
 */
#include "gui/MiscPrompt.h"
#include "dialog/PortView.h"
#include "qor/game/Scene.h"


namespace gui {

std::shared_ptr<MiscPrompt> MiscPrompt::create() {
    auto prompt = std::make_shared<MiscPrompt>();
    prompt->construct();
    return prompt;
}

void MiscPrompt::_init() {
    title = _name;
    titleIcon = nullptr;
    setup(_text, {"OK"});
}

void MiscPrompt::_remove() {
    // The scene is fetched before the base's removal, so the take-off does not depend on what
    // removal leaves behind.
    const auto scene = getScene();
    DialogPrompt::_remove();
    if (shipFlyOff) dialog::PortView::installed().startTakeOff(scene);
}

CORE_FIELDS(MiscPrompt, _text, _name, shipFlyOff)

}  // namespace gui
