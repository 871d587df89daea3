#include "battle/parts/FlakBay.h"

namespace battle::parts {

std::shared_ptr<FlakBay> FlakBay::create() {
    auto part = std::make_shared<FlakBay>();
    part->construct();
    return part;
}

CORE_REGISTER(FlakBay) {}

}  // namespace battle::parts
