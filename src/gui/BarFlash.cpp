#include "gui/BarFlash.h"

#include <algorithm>

#include "qor/flash/display/Image.h"

namespace gui {

std::shared_ptr<BarFlash> BarFlash::create(int x1, int x2, int height) {
    auto flash = std::make_shared<BarFlash>();
    flash->construct(x1, x2, height);
    return flash;
}

void BarFlash::construct(int x1, int x2, int height) {
    qor::game::Entity::construct();
    position->x = x1;
    // A new image is opaque white; an empty span still gets one unit to show.
    setImage(qor::flash::display::Image::create(std::max(1, x2 - x1), std::max(1, height), true,
                                                static_cast<int>(0xFFFFFFFFu)));
    setHandleX(-1);
    setHandleY(-1);
    setIsScreenCoordinates(true);
    setLayerByName("gui2");
}

void BarFlash::_update() {
    setAlpha(alpha - 0.05);
    if (alpha <= 0) remove();
}

CORE_REGISTER(BarFlash) {}

}  // namespace gui
