#include "battle/parts/EmpBay.h"

namespace battle::parts {

std::shared_ptr<EmpBay> EmpBay::create() {
    auto part = std::make_shared<EmpBay>();
    part->construct();
    return part;
}

CORE_REGISTER(EmpBay) {}

}  // namespace battle::parts
