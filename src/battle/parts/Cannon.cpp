#include "battle/parts/Cannon.h"

namespace battle::parts {

std::shared_ptr<Cannon> Cannon::create() {
    auto part = std::make_shared<Cannon>();
    part->construct();
    return part;
}

CORE_REGISTER(Cannon) {}

}  // namespace battle::parts
