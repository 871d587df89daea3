#include "battle/parts/MineBay.h"

namespace battle::parts {

std::shared_ptr<MineBay> MineBay::create() {
    auto part = std::make_shared<MineBay>();
    part->construct();
    return part;
}

CORE_REGISTER(MineBay) {}

}  // namespace battle::parts
