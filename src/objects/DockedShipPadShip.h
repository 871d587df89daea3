#pragma once
// The small ship a landing pad sends: it falls 1 unit a tick, brakes within 110 units above
// the pad (0.985 of its speed each tick, so it settles about 43 units above it) and turns
// through its frames within 60 units, one frame every 15 ticks, holding the last.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace objects {

class DockedShipPad;

class DockedShipPadShip : public Actor {
public:
    CORE_CLASS(DockedShipPadShip, "objects.DockedShipPadShip", Actor)

    static constexpr double BRAKE_ZONE = 110;
    static constexpr double BRAKE = 0.985;
    static constexpr double TURN_ZONE = 60;
    static constexpr int TICKS_PER_FRAME = 15;

    static std::shared_ptr<DockedShipPadShip> create();
    void construct();

    std::weak_ptr<DockedShipPad> pad;
    double landdy = 1.0;  // descent per tick
    std::shared_ptr<Images> frames;
    int turnProgress = 0;

    void _update() override;
};

}  // namespace objects
