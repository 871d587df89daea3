#include "battle/parts/TorpedoLauncher.h"

namespace battle::parts {

std::shared_ptr<TorpedoLauncher> TorpedoLauncher::create() {
    auto part = std::make_shared<TorpedoLauncher>();
    part->construct();
    return part;
}

CORE_REGISTER(TorpedoLauncher) {}

}  // namespace battle::parts
