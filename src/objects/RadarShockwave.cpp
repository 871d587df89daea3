/*
 * Grows a ring from a point while fading it, with rates matched so that scale 2 and zero opacity
 * are reached together: 200 x 0.01 = 2 and 200 x 0.005 = 1.
 */
#include "objects/RadarShockwave.h"

#include "qor/resource/Resources.h"

namespace objects {

std::shared_ptr<RadarShockwave> RadarShockwave::create() {
    auto ring = std::make_shared<RadarShockwave>();
    ring->construct();
    return ring;
}

void RadarShockwave::construct() {
    qor::game::Entity::construct();
    setImage(qor::resource::Resources::getImage("radar.png"));
    setLayerByName("BeforeGUI");
    scaleX = 0;
    scaleY = 0;
    setAlpha(1);
}

void RadarShockwave::_update() {
    scaleX += 0.01;
    scaleY = scaleX;
    setAlpha(alpha - 0.005);
    if (scaleX > 2) remove();
}

CORE_REGISTER(RadarShockwave) {}

}  // namespace objects
