/*
 * Loads the two result pictures in _init, then shows one of them for a countdown that showSave
 * starts and _update runs down.
 */
#include "qor/templates/SavingIndicator.h"

#include "qor/resource/Resources.h"

namespace qor::templates {

std::shared_ptr<SavingIndicator> SavingIndicator::create() {
    auto indicator = std::make_shared<SavingIndicator>();
    indicator->construct();
    return indicator;
}

void SavingIndicator::_init() {
    failed = resource::Resources::getImage("savingindicator-failed.png");
    ok = resource::Resources::getImage("savingindicator-ok.png");
    setHandleX(1.0);
    setHandleY(-1.0);
    position->x = 800;
    position->y = 0;
    setIsScreenCoordinates(true);
    setLayerByName("AfterGUI");
}

void SavingIndicator::showSave(bool succeeded) {
    setImage(succeeded ? ok : failed);
    errorDisplayTicks = SHOW_TICKS;
}

void SavingIndicator::_update() {
    Entity::_update();
    // The counter rests at zero, and the picture is taken off only on the step from 1 to 0. A
    // showSave during the countdown starts the full time again.
    if (errorDisplayTicks <= 0) return;
    errorDisplayTicks -= 1;
    if (errorDisplayTicks == 0) setImage(nullptr);
}

CORE_FIELDS(SavingIndicator, failed, ok, errorDisplayTicks)

}  // namespace qor::templates
