#include "battle/parts/MissileLauncher.h"

namespace battle::parts {

std::shared_ptr<MissileLauncher> MissileLauncher::create() {
    auto part = std::make_shared<MissileLauncher>();
    part->construct();
    return part;
}

CORE_REGISTER(MissileLauncher) {}

}  // namespace battle::parts
