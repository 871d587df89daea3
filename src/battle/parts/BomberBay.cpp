/*
 * Supplies only its own icon; the launching is inherited, and FighterBay::makeCraft checks for
 * this type to create bombers.
 */
#include "battle/parts/BomberBay.h"

#include "qor/resource/Resources.h"

namespace battle::parts {

std::shared_ptr<BomberBay> BomberBay::create() {
    auto part = std::make_shared<BomberBay>();
    part->construct();
    return part;
}

ShipPart::ImagePtr BomberBay::getIcon() { return qor::resource::Resources::getImage("bomberoverlay.png"); }

CORE_REGISTER(BomberBay) {}

}  // namespace battle::parts
