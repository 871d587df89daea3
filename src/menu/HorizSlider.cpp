/*
 * Keeps one value from 0 to 1 in step with a knob and a clipped fill. Every change goes through
 * setValue(), which clamps, moves the knob and clips the fill; _update() feeds it the pointer's
 * place while a press holds. construct() must run first, since it makes the entities these use.
 */
#include "menu/HorizSlider.h"

#include <algorithm>
#include <cmath>

#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"

namespace menu {

using qor::resource::Resources;

namespace {
constexpr const char* BACKING = "newhslider-backing.png";
constexpr double TRAVEL = 0.9;  // the knob's travel as a share of the bar's width
}  // namespace

std::shared_ptr<HorizSlider> HorizSlider::create() {
    auto slider = std::make_shared<HorizSlider>();
    slider->construct();
    return slider;
}

void HorizSlider::construct() {
    Entity::construct();
    setImage(Resources::getImage(BACKING));
    setIsScreenCoordinates(true);
    // Taken from the width of the picture just set: a bar 200 wide gives the knob 180 of travel.
    gadgetWidth = getWidth() * TRAVEL;
    setLayerByName("GUI");
    child = Entity::create();
    child->setImage(Resources::getImage(BACKING));
    child->viewportX2 = 400;
    child->setIsScreenCoordinates(true);
    addChild(child, 0, 0);
    child->setLayerByName("GUI");
    gadget = Entity::create();
    gadget->setImage(Resources::getImage("vslider-gadget.png"));
    gadget->setLayerByName("GUI");
    gadget->setIsScreenCoordinates(true);
    addChild(gadget, 0, 0);
    pickByPixel = false;
}

void HorizSlider::setTag(const std::string& text) {
    auto tag = Entity::create();
    tag->setIsScreenCoordinates(true);
    tag->getHelper()->setText(text, 12, static_cast<int>(0xffffffffu));
    tag->setLayerByName("GUI");
    tag->setHandleX(-1);
    addChild(tag, -getWidth() / 2 + 32, -20);
}

void HorizSlider::setValue(double v) {
    val = std::clamp(v, 0.0, 1.0);
    gadget->childOffsetX = (val - 0.5) * gadgetWidth;
    clipFill();
}

void HorizSlider::clipFill() { child->viewportX2 = static_cast<int>(position->x + gadget->childOffsetX); }

void HorizSlider::_update() {
    const auto& mouse = *qor::InputManager::mouse;
    if (!mouse.down) hasHadUp = true;
    Entity::_update();
    const double dy = std::abs(mouse.y - position->y);
    // The inverse of the offset in setValue(): with 180 of travel, a pointer 45 right of centre
    // gives 45 / 180 + 0.5 = 0.75, and one 99 right gives 1.05, clamped to 1.
    if (getHelper()->mOver() && dy < REACH && getHelper()->mDown() && hasHadUp)
        setValue((mouse.x - position->x) / gadgetWidth + 0.5);
    // The clip edge is a screen position, not an offset, so it is renewed each tick in case the
    // slider has moved without a new value.
    clipFill();
}

CORE_REGISTER(HorizSlider) { CORE_ADD_FIELDS(HorizSlider, gadget, gadgetWidth, child, val, hasHadUp) }

}  // namespace menu
