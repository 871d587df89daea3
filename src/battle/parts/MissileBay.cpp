#include "battle/parts/MissileBay.h"

namespace battle::parts {

std::shared_ptr<MissileBay> MissileBay::create() {
    auto part = std::make_shared<MissileBay>();
    part->construct();
    return part;
}

CORE_REGISTER(MissileBay) {}

}  // namespace battle::parts
