/*
 * Turns a notice's wording into a prompt with up to two buttons and polls them on each update. A
 * hit on an enabled button runs its handler and closes the notice, and removal may start the
 * ship's take-off.
 */
#include "dialog/Notify.h"

#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/PortView.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace dialog {

std::shared_ptr<Notify> Notify::create() {
    auto notice = std::make_shared<Notify>();
    notice->construct();
    return notice;
}

void Notify::construct() {
    DialogPrompt::construct();
    title = getTitle();
}

std::vector<std::string> Notify::getLines() {
    return qor::tools::HumanReadable::splitIntoPixelLines(text(), " ", 440);
}

void Notify::_init() {
    const auto okLabel = okName();
    const auto otherLabel = otherName();
    std::vector<std::string> buttons;
    // The label stands before the slash and the key after it: findOptionDisplay is given the
    // label, hit the key.
    if (!okLabel.empty()) buttons.push_back(okLabel + "/ok");
    if (!otherLabel.empty()) buttons.push_back(otherLabel + "/other");
    setup(text(), buttons);
    ok = okLabel.empty() ? nullptr : findOptionDisplay(okLabel);
    other = otherLabel.empty() ? nullptr : findOptionDisplay(otherLabel);
}

void Notify::_update() {
    DialogPrompt::_update();
    if (hit("ok") && ok && ok->enabled()) {
        // Runs before remove, so a shipFlyOff set by the handler still counts in _remove.
        _okHit();
        remove();
    }
    if (hit("other") && other && other->enabled()) {
        _otherHit();
        remove();
    }
}

void Notify::_remove() {
    if (shipFlyOff) dialog::PortView::installed().startTakeOff(getScene());
    DialogPrompt::_remove();
}

CORE_FIELDS(Notify, ok, other, windowOffsetY, titleOffsetY, shipFlyOff)

}  // namespace dialog
