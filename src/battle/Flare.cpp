#include "battle/Flare.h"

namespace battle {

std::shared_ptr<Flare> Flare::create() {
    auto flare = std::make_shared<Flare>();
    flare->construct();
    return flare;
}

CORE_FIELDS(Flare, delay)

}  // namespace battle
