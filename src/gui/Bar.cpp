#include "gui/Bar.h"

#include <algorithm>

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::resource::Resources;

std::shared_ptr<Bar> Bar::create(const std::string& backing, const std::string& frontImage,
                                 const std::string& layerName) {
    auto bar = std::make_shared<Bar>();
    bar->construct(backing, frontImage, layerName);
    return bar;
}

void Bar::construct(const std::string& backing, const std::string& frontImage, const std::string& layerName) {
    InterfaceBase::construct();
    setIsScreenCoordinates(true);
    if (!layerName.empty()) setLayerByName(layerName);
    setImage(Resources::getImage(backing));
    front = Entity::create();
    front->setIsScreenCoordinates(true);
    front->setLayer(layer.lock());
    front->setImage(Resources::getImage(frontImage));
    addChild(front, 0, 0);
}

void Bar::setProgress(double value) {
    progress = std::clamp(value, 0.0, 1.0);
    // The front shows from the bar's left end up to the progress.
    const double w = front->getWidth();
    front->viewportX2 = static_cast<int>(front->position->x - w / 2 + w * progress);
}

void Bar::setTag(const std::string& text, int size) {
    if (!tag) {
        tag = Entity::create();
        tag->setIsScreenCoordinates(true);
        tag->setLayer(layer.lock());
        addChild(tag, 0, -getHeight() / 2 - 8);
    }
    tag->getHelper()->setText(text, size);
}

CORE_FIELDS(Bar, progress, front, tag)

}  // namespace gui
