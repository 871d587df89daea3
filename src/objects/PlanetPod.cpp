#include "objects/PlanetPod.h"

namespace objects {

std::shared_ptr<PlanetPod> PlanetPod::create() {
    auto pod = std::make_shared<PlanetPod>();
    pod->construct();
    return pod;
}

CORE_FIELDS(PlanetPod, delay, first, mining, startX, startY, destX, destY, forceNone, questBased)

}  // namespace objects
