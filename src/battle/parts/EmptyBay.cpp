/*
 * Builds a special-weapon part that shows the blank slot picture; the picture is set after the
 * base class has been constructed.
 */
#include "battle/parts/EmptyBay.h"

#include "qor/resource/Resources.h"

namespace battle::parts {

std::shared_ptr<EmptyBay> EmptyBay::create() {
    auto part = std::make_shared<EmptyBay>();
    part->construct();
    return part;
}

void EmptyBay::construct() {
    ShipPartSpecialWeapon::construct();
    setImage(qor::resource::Resources::getImage("slotblank0000.png"));
}

CORE_REGISTER(EmptyBay) {}

}  // namespace battle::parts
