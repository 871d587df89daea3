#include "battle/parts/FighterBay.h"

namespace battle::parts {

std::shared_ptr<FighterBay> FighterBay::create() {
    auto part = std::make_shared<FighterBay>();
    part->construct();
    return part;
}

CORE_REGISTER(FighterBay) {}

}  // namespace battle::parts
