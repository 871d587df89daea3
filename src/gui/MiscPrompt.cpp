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
    titleIcon = nullptr;
    setup(_text, {"OK"});
}

void MiscPrompt::_remove() {
    const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(getScene());
    DialogPrompt::_remove();
    if (shipFlyOff && docked) docked->flyingOff = 1;
}

CORE_FIELDS(MiscPrompt, _text, _name, shipFlyOff)

}  // namespace gui
