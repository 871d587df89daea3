/*
 * Shows a fraction as a bar: a backing image with a front image over it whose viewport is cut
 * where the fraction ends. setProgress only stores the number; _update turns it into screen edges
 * and passes the bar's fade and clip on to the front and the labels. The labels are made the first
 * time their setters are called and reused after that. Bars must be made through create, because
 * construct builds the front that _update relies on.
 */
#include "screens/Bar.h"

#include <algorithm>

#include "core/RandomAside.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace screens {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<Bar> Bar::create(const std::string& backing, const std::string& frontName, const std::string& layer) {
    auto bar = std::make_shared<Bar>();
    bar->construct(backing, frontName, layer);
    return bar;
}

void Bar::construct(const std::string& backing, const std::string& frontName, const std::string& layer) {
    InterfaceBase::construct();
    setLayerByName(layer);
    // With an empty backing name no image is set on the bar itself, and only the front is given
    // one.
    if (!backing.empty()) setImage(Resources::getImage(backing));
    setIsScreenCoordinates(true);
    front = Entity::create();
    front->setIsScreenCoordinates(true);
    front->setLayerByName(layer);
    front->setImage(Resources::getImage(frontName));
    addChild(front, 0, 0);
    // A new bar is full until setProgress is called.
    progress = 1;
}

// Out-of-range fractions are held to the ends: 1.3 becomes 1 and -0.2 becomes 0. The second
// argument is ignored, and the front changes at the next _update.
void Bar::setProgress(double fraction, bool) { progress = std::clamp(fraction, 0.0, 1.0); }

void Bar::_update() {
    for (const auto& label : {tag, endTag})
        if (label) followBar(*label);
    // Has to run before clipInnerTags, which copies the edges worked out here.
    clipFront();
    if (innerTag) clipInnerTags();
}

// A label above the bar is clipped and faded with it.
void Bar::followBar(Entity& label) const {
    label.viewportY1 = viewportY1;
    label.viewportY2 = viewportY2;
    label.setAlpha(alpha);
}

void Bar::clipFront() {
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
    // Shifts the edges to match the front's handle. With x 100, width 200 and progress 0.25, a
    // handle of 0 gives edges 0 and 50; a handle of -1 gives an offset of 100 and edges 100 and
    // 150.
    const int offset = -static_cast<int>(w * front->handleX * 0.5);
    front->viewportX1 = static_cast<int>(x - w / 2) + offset;
    front->viewportX2 = static_cast<int>(x - w / 2 + w * progress) + offset;
    front->scaleX = scaleX;
    front->scaleY = scaleY;
}

// The white tag shows where the front has ended, its dark copy where the front is lit.
void Bar::clipInnerTags() {
    // Testing innerTag alone is enough for callers, since setInnerTag makes both copies together.
    for (const auto& t : {innerTag, innerTagOnFront}) {
        t->setAlpha(alpha);
        t->viewportY1 = viewportY1;
        t->viewportY2 = viewportY2;
    }
    // With front edges 0 and 50, the white copy starts at 50 and the dark one shows from 0 to 50,
    // so the two meet without overlapping.
    innerTag->viewportX1 = front->viewportX2;
    innerTagOnFront->viewportX1 = front->viewportX1;
    innerTagOnFront->viewportX2 = front->viewportX2;
}

void Bar::setTag(const std::string& text, int size) {
    if (tag) {
        tag->getHelper()->setText(text, size);
        return;
    }
    tag = Entity::create();
    tag->getHelper()->setText(text, size, qor::Config::defaultTextColor);
    tag->setLayer(layer.lock());
    // The text is set first because the label's height is used here. A bar 200 by 20 with a label
    // 10 high puts it at -100, -15: at the left edge and just above the bar.
    addChild(tag, -getWidth() / 2, -getHeight() / 2 - tag->getHeight() / 2);
    tag->setHandleX(-1);
    tag->setHandleY(1);
}

void Bar::setEndTag(const std::string& text, int size) {
    if (endTag) {
        endTag->getHelper()->setText(text, size, qor::Config::defaultTextColor);
        return;
    }
    {
        // A figure only tells the player: it draws its animation phase aside.
        const core::RandomAside aside;
        endTag = Entity::create();
    }
    endTag->getHelper()->setText(text, size, qor::Config::defaultTextColor);
    endTag->setLayer(layer.lock());
    addChild(endTag, getWidth() / 2, -getHeight() / 2 - endTag->getHeight() / 2);
    endTag->setHandleX(1);
    endTag->setHandleY(1);
}

void Bar::setInnerTag(const std::string& text, int size) {
    if (innerTag) {
        innerTag->getHelper()->setText(text, size, INNER_TAG_COLOUR);
        innerTagOnFront->getHelper()->setText(text, size, INNER_TAG_ON_FRONT_COLOUR);
        return;
    }
    innerTag = makeInnerTag(text, size, INNER_TAG_COLOUR);
    innerTagOnFront = makeInnerTag(text, size, INNER_TAG_ON_FRONT_COLOUR);
    // Clips at once, so that the two new copies are not drawn over each other in full before the
    // next _update.
    clipFront();
    clipInnerTags();
}

Entity::Ptr Bar::makeInnerTag(const std::string& text, int size, int colour) {
    auto t = Entity::create();
    t->getHelper()->setText(text, size, colour);
    t->setLayer(layer.lock());
    addChild(t, 3, 0);
    t->setHandleY(0);
    return t;
}

// The field names are strings of their own, so renaming a member does not change the name it is
// registered under.
CORE_REGISTER(Bar) {
    b.field("progress", &Bar::progress);
    b.field("front", &Bar::front);
    b.field("tag", &Bar::tag);
    b.field("endTag", &Bar::endTag);
    b.field("innerTag", &Bar::innerTag);
    b.field("innerTagOnFront", &Bar::innerTagOnFront);
}

}  // namespace screens
