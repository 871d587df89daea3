#include "gui/Bar.h"

#include <algorithm>

#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::resource::Resources;

std::shared_ptr<Bar> Bar::create(const std::string& backing, const std::string& front, const std::string& layer) {
    auto bar = std::make_shared<Bar>();
    bar->construct(backing, front, layer);
    return bar;
}

void Bar::construct(const std::string& backing, const std::string& frontImage, const std::string& layer) {
    Entity::construct();
    setLayerByName(layer);
    if (!backing.empty()) setImage(Resources::getImage(backing));
    setIsScreenCoordinates(true);
    front = Entity::create();
    front->setIsScreenCoordinates(true);
    front->setLayerByName(layer);
    front->setImage(Resources::getImage(frontImage));
    addChild(front, 0, 0);
    progress = 1;
}

void Bar::setProgress(double fraction, bool) { progress = std::clamp(fraction, 0.0, 1.0); }

void Bar::setInnerTag(const std::string& text, int size) {
    innerText = text;
    if (!innerTag) {
        innerTag = Entity::create();
        if (const auto l = layer.lock()) innerTag->setLayer(l);
        addChild(innerTag, INNER_TAG_X, 0);
        innerTag->setHandleY(0);
    }
    innerTag->getHelper()->setText(text, size, static_cast<int>(0xFFFFFFFFu));
}

// The front shows from its left edge over the fraction `progress` of its width.
void Bar::_update() {
    front->viewportY1 = viewportY1;
    front->viewportY2 = viewportY2;
    front->setAlpha(alpha);
    double x = position->x;
    if (!getIsScreenCoordinates())
        if (const auto scene = getScene(); scene && scene->view) x -= scene->view->camera->x;
    const double w = front->getWidth() * scaleX;
    const int offset = -static_cast<int>(w * front->handleX * 0.5);
    front->viewportX1 = static_cast<int>(x - w / 2) + offset;
    front->viewportX2 = static_cast<int>(x - w / 2 + w * progress) + offset;
    front->scaleX = scaleX;
    front->scaleY = scaleY;
    if (innerTag) innerTag->setAlpha(alpha);
}

CORE_FIELDS(Bar, progress, front, innerTag, innerText)

}  // namespace gui
