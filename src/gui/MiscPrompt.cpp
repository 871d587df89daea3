#include "gui/MiscPrompt.h"

#include "scenes/DockedScene.h"

namespace gui {

std::shared_ptr<MiscPrompt> MiscPrompt::create() {
    auto prompt = std::make_shared<MiscPrompt>();
    prompt->construct();
    return prompt;
}

void MiscPrompt::_init() {
    title = _name;
    setup(_text, {"OK/ok"});
}

void MiscPrompt::_update() {
    DialogPrompt::_update();
    if (hit("ok")) remove();
}

void MiscPrompt::_remove() {
    if (shipFlyOff)
        if (auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(getScene())) docked->flyingOff = 1;
    DialogPrompt::_remove();
}

CORE_FIELDS(MiscPrompt, _text, _name, shipFlyOff)

}  // namespace gui
