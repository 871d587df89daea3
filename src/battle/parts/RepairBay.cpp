#include "battle/parts/RepairBay.h"

namespace battle::parts {

std::shared_ptr<RepairBay> RepairBay::create() {
    auto part = std::make_shared<RepairBay>();
    part->construct();
    return part;
}

CORE_REGISTER(RepairBay) {}

}  // namespace battle::parts
