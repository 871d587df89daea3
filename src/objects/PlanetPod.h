#pragma once
// A small pod of the docked scene: a search or a mining run launches a volley of them from
// the player's ship to the planet's pod point. What stands here is what those devices set
// on a pod; its flight and the run's outcome arrive with the docked scene's objects.

#include <memory>

#include "qor/game/Entity.h"

namespace objects {

class PlanetPod : public qor::game::Entity {
public:
    CORE_CLASS(PlanetPod, "objects.PlanetPod", qor::game::Entity)

    static std::shared_ptr<PlanetPod> create();

    int delay = 0;           // ticks before it sets off
    bool first = false;      // the first pod of the volley settles the run
    bool mining = false;     // a mining run rather than a search
    double startX = 0;
    double startY = 0;
    double destX = 0;
    double destY = 0;
    bool forceNone = false;
    bool questBased = false;  // sent by a quest stage  // the run finds nothing, whatever the planet holds
};

}  // namespace objects
