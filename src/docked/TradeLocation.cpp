/*
 * Fades a place of the backdrop and its name label together, according to whether the pointer is
 * over it and the scene's base layer is free. The label has no fade state of its own: its alpha is
 * worked out from the place's.
 */
#include "docked/TradeLocation.h"

#include <algorithm>

#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"

namespace docked {

std::shared_ptr<TradeLocation> TradeLocation::create() {
    auto location = std::make_shared<TradeLocation>();
    location->construct();
    return location;
}

void TradeLocation::construct() {
    DockLocation::construct();
    setAlpha(REST_ALPHA);
    pickByPixel = false;
    // Must follow the base construct, which chooses the "Player" layer.
    setLayerByName("BeforeGUI");
    doWindow = true;
}

void TradeLocation::setName(const std::string& name) {
    nameDisplay = Entity::create();
    nameDisplay->setLayer(layer.lock());
    nameDisplay->getHelper()->setText(name, 12, -1);
    nameDisplay->setHandleX(-1);
    nameDisplay->setAlpha(0);
    addChild(nameDisplay, getWidth() / 2, 0);
    vars->set("mOverExtraX", core::Dynamic(nameDisplay->getWidth()));
}

void TradeLocation::_update() {
    const auto s = getScene();
    const bool over = getHelper()->mOverPixelCheck() && s && s->guiLayerOK(0);
    setAlpha(over ? std::min(1.0, alpha + FADE_STEP) : std::max(REST_ALPHA, alpha - FADE_STEP));
    // Stretches 0.5 to 1 onto 0 to 1: a place at 0.75 shows its label at 0.5.
    if (nameDisplay) nameDisplay->setAlpha((alpha - REST_ALPHA) * 2);
}

CORE_FIELDS(TradeLocation, type, typeDisplayName, icon, nameDisplay, doWindow)

}  // namespace docked
