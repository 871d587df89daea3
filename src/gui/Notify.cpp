/*
 * Builds a prompt from the title, text and button names that a derived notice overrides, then
 * polls its two buttons each update. A hit runs the matching handler first and removes the notice
 * after it.
 */
#include "gui/Notify.h"

#include "dialog/DialogPromptStageDisplayOption.h"
#include "qor/tools/HumanReadable.h"
#include "scenes/DockedScene.h"

namespace gui {

std::shared_ptr<Notify> Notify::create() {
    auto notice = std::make_shared<Notify>();
    notice->construct();
    return notice;
}

void Notify::construct() {
    DialogPrompt::construct();
    // Runs after the object is complete, so the call reaches a derived notice's title.
    title = getTitle();
}

std::vector<std::string> Notify::getLines() {
    return qor::tools::HumanReadable::splitIntoPixelLines(text(), " ", 440);
}

void Notify::_init() {
    const auto okLabel = okName();
    const auto otherLabel = otherName();
    std::vector<std::string> buttons;
    // The part before the slash is the label, the part after it the name that hit() asks for in
    // the update. An empty label leaves the button out and its pointer null.
    if (!okLabel.empty()) buttons.push_back(okLabel + "/ok");
    if (!otherLabel.empty()) buttons.push_back(otherLabel + "/other");
    setup(text(), buttons);
    ok = okLabel.empty() ? nullptr : findOptionDisplay(okLabel);
    other = otherLabel.empty() ? nullptr : findOptionDisplay(otherLabel);
    // A notice's answers are a word or two on a wide button: each stands in its middle.
    if (ok) centerOptionDisplayText(*ok);
    if (other) centerOptionDisplayText(*other);
}

void Notify::_update() {
    DialogPrompt::_update();
    if (hit("ok") && ok && ok->enabled()) {
        _okHit();
        remove();
    }
    if (hit("other") && other && other->enabled()) {
        _otherHit();
        remove();
    }
}

void Notify::_remove() {
    if (shipFlyOff)
        if (auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(getScene())) docked->flyingOff = 1;
    DialogPrompt::_remove();
}

CORE_FIELDS(Notify, ok, other, windowOffsetY, titleOffsetY, shipFlyOff)

}  // namespace gui
