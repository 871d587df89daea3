/*
 * Shows progress by clipping the front image rather than resizing it. setProgress only stores the
 * fraction; _update turns it into a viewport on the front and passes the bar's alpha on to the
 * front and captions, so a change appears with the next update. The captions are created on first
 * use and reused after that.
 */
#include "gui/Bar.h"

#include <algorithm>

#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int WHITE = static_cast<int>(0xFFFFFFFFu);

}  // namespace

std::shared_ptr<Bar> Bar::create(const std::string& backing, const std::string& frontName, const std::string& layer) {
    auto bar = std::make_shared<Bar>();
    bar->construct(backing, frontName, layer);
    return bar;
}

void Bar::construct(const std::string& backing, const std::string& frontName, const std::string& layer) {
    InterfaceBase::construct();
    setLayerByName(layer);
    if (!backing.empty()) setImage(Resources::getImage(backing));
    setIsScreenCoordinates(true);
    front = Entity::create();
    front->setIsScreenCoordinates(true);
    front->setLayerByName(layer);
    front->setImage(Resources::getImage(frontName));
    addChild(front, 0, 0);
    // A new bar shows full until setProgress is called.
    progress = 1;
}

// Out-of-range fractions are cut to the ends, 1.3 to 1 and -0.2 to 0, so the clip cannot run past
// the front; the second argument has no effect.
void Bar::setProgress(double fraction, bool) { progress = std::clamp(fraction, 0.0, 1.0); }

void Bar::_update() {
    if (tag) {
        tag->viewportY1 = viewportY1;
        tag->viewportY2 = viewportY2;
    }
    front->viewportY1 = viewportY1;
    front->viewportY2 = viewportY2;
    front->setAlpha(alpha);
    // The clip is in screen units: a bar in the world is measured from the camera.
    double x = position->x;
    if (!getIsScreenCoordinates()) {
        const auto s = getScene();
        if (s && s->view) x -= s->view->camera->x;
    }
    const double w = front->getWidth() * scaleX;
    // Shifts the clip to match the front's handle: at -1 and a width of 100 it moves 50 to the
    // right, at 0 not at all.
    const int offset = -static_cast<int>(w * front->handleX * 0.5);
    front->viewportX1 = static_cast<int>(x - w / 2) + offset;
    // With x at 300, a width of 200, progress 0.25 and no offset, the clip runs from 200 to 250.
    front->viewportX2 = static_cast<int>(x - w / 2 + w * progress) + offset;
    front->scaleX = scaleX;
    front->scaleY = scaleY;
    if (tag) tag->setAlpha(alpha);
    if (innerTag) innerTag->setAlpha(alpha);
}

void Bar::setTag(const std::string& text, int size) {
    if (tag) {
        tag->getHelper()->setText(text, size);
        return;
    }
    tag = Entity::create();
    tag->getHelper()->setText(text, size, qor::Config::defaultTextColor);
    tag->setLayer(layer.lock());
    // The text has to be set before this, because the offset uses the caption's height: a bar of
    // 100 by 10 with a caption 12 high gives (-50, -11).
    addChild(tag, -getWidth() / 2, -getHeight() / 2 - tag->getHeight() / 2);
    tag->setHandleX(-1);
    tag->setHandleY(1);
}

void Bar::setInnerTag(const std::string& text, int size) {
    if (innerTag) {
        // White is passed on each call here, while setTag gives its colour only when it creates
        // the caption.
        innerTag->getHelper()->setText(text, size, WHITE);
        return;
    }
    innerTag = Entity::create();
    innerTag->getHelper()->setText(text, size, WHITE);
    innerTag->setLayer(layer.lock());
    addChild(innerTag, 3, 0);
    innerTag->setHandleY(0);
}

CORE_REGISTER(Bar) {
    b.field("progress", &Bar::progress);
    b.field("front", &Bar::front);
    b.field("tag", &Bar::tag);
    b.field("innerTag", &Bar::innerTag);
}

}  // namespace gui
