#include "gui/VerticalSlider.h"

#include <algorithm>

#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<VerticalSlider> VerticalSlider::create(const std::shared_ptr<qor::game::EntityLayer>& l) {
    auto slider = std::make_shared<VerticalSlider>();
    slider->construct(l);
    return slider;
}

void VerticalSlider::construct(const std::shared_ptr<qor::game::EntityLayer>& l) {
    scroll = 0;
    InterfaceBase::construct();
    setImage(Resources::getImage("vslider-backing.png"));
    setLayer(l);
    up = Entity::create();
    up->setImage(Resources::getImage("vslider-up.png"));
    up->setLayer(l);
    down = Entity::create();
    down->setImage(Resources::getImage("vslider-down.png"));
    down->setLayer(l);
    for (const auto& b : {up, down})
        b->getHelper()->setupButton("", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    // The buttons' outer edges meet the backing's ends.
    addChild(up, 0, up->getHeight() / 2 - getHeight() / 2);
    addChild(down, 0, getHeight() / 2 - down->getHeight() / 2);
    gadget = Entity::create();
    gadget->setImage(Resources::getImage("vslider-gadget.png"));
    gadget->setLayer(l);
    std::weak_ptr<VerticalSlider> me = self<VerticalSlider>();
    gadgetDraggable = qor::plugins::Draggable::create({}, [me](const std::shared_ptr<Entity>& e) {
        if (const auto s = me.lock()) s->finishDrag(e);
    });
    gadget->addPlugin(gadgetDraggable);
    // Attached without an offset: the slider places the thumb itself every tick.
    addChild(gadget);
    setIsScreenCoordinates(true);
    vars->set("exclusivemover", core::Dynamic(false));
}

void VerticalSlider::_update() {
    placeDragBounds();
    gadget->position->x = position->x;
    if (scrollHeight == 0) {
        gadget->hide();
        up->setBrightness(0.5);
        down->setBrightness(0.5);
        gadgetDraggable->highY = gadgetDraggable->lowY;
    } else {
        gadget->show();
        up->setBrightness(1);
        down->setBrightness(1);
    }
    if (scrollHeight > 0) scrollByInput();
    pageOnClick();
    scroll = std::clamp(scroll, 0.0, 1.0);
    auto& drag = *gadgetDraggable;
    if (!drag.beingDragged) gadget->position->y = drag.lowY + (drag.highY - drag.lowY) * scroll;
    else if (scrollHeight > 0 && drag.highY > drag.lowY)
        scroll = (gadget->position->y - drag.lowY) / (drag.highY - drag.lowY);
}

// The thumb's centre travels between the two buttons and never sideways.
void VerticalSlider::placeDragBounds() {
    auto& drag = *gadgetDraggable;
    const double x = position->x, y = position->y, h = getHeight(), g = gadget->getHeight();
    drag.lowX = drag.highX = x;
    drag.lowY = y - h / 2 + g / 2 + up->getHeight();
    drag.highY = y + h / 2 - g / 2 - down->getHeight();
}

void VerticalSlider::scrollByInput() {
    const auto& keys = *qor::InputManager::keyboard;
    const double height = scrollHeight;
    if (up->getHelper()->mDown() || keys.isDown(qor::Key::UP)) scroll -= STEP / height;
    if (down->getHelper()->mDown() || keys.isDown(qor::Key::DOWN)) scroll += STEP / height;
    // The wheel rolled towards the player (a negative delta from the platform, which the mouse
    // reports turned round) moves down the list, as everywhere else.
    scroll += qor::InputManager::mouse->getMouseWheel() * WHEEL / height;
}

// A click on the backing beside the thumb pages. With nothing to scroll it only decides
// which end the view starts at once the content grows.
void VerticalSlider::pageOnClick() {
    if (!getHelper()->mHit()) return;
    if (up->getHelper()->mOver() || down->getHelper()->mOver() || gadget->getHelper()->mOver()) return;
    const bool below = qor::InputManager::mouse->y > gadget->position->y;
    if (scrollHeight == 0) scroll = below ? 1 : 0;
    else scroll += (below ? PAGE : -PAGE) / scrollHeight;
}

CORE_REGISTER(VerticalSlider) {
    b.field("up", &VerticalSlider::up);
    b.field("down", &VerticalSlider::down);
    b.field("gadget", &VerticalSlider::gadget);
    b.field("scroll", &VerticalSlider::scroll);
    b.field("scrollHeight", &VerticalSlider::scrollHeight);
}

}  // namespace gui
