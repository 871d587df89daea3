#include "battle/parts/LaserBay.h"

namespace battle::parts {

std::shared_ptr<LaserBay> LaserBay::create() {
    auto part = std::make_shared<LaserBay>();
    part->construct();
    return part;
}

CORE_REGISTER(LaserBay) {}

}  // namespace battle::parts
