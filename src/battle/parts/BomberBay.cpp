#include "battle/parts/BomberBay.h"

namespace battle::parts {

std::shared_ptr<BomberBay> BomberBay::create() {
    auto part = std::make_shared<BomberBay>();
    part->construct();
    return part;
}

CORE_REGISTER(BomberBay) {}

}  // namespace battle::parts
