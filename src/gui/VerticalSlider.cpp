#include "gui/VerticalSlider.h"

#include "qor/game/EntityLayer.h"

namespace gui {

std::shared_ptr<VerticalSlider> VerticalSlider::create(const std::shared_ptr<qor::game::EntityLayer>& layer) {
    auto slider = std::make_shared<VerticalSlider>();
    slider->construct(layer);
    return slider;
}

void VerticalSlider::construct(const std::shared_ptr<qor::game::EntityLayer>& l) {
    InterfaceBase::construct();
    setIsScreenCoordinates(true);
    if (l) setLayer(l);
}

CORE_FIELDS(VerticalSlider, scroll, scrollHeight)

}  // namespace gui
