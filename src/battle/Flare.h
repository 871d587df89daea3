#pragma once
// A decoy dropped by a ship: it drifts away, and enemy missiles launched while it is on the
// field chase it instead. What stands here is what the flare device sets on it; its drift
// and the missiles' choice arrive with the munitions.

#include <memory>

#include "battle/Actor.h"

namespace battle {

class Flare : public Actor {
public:
    CORE_CLASS(Flare, "battle.Flare", Actor)

    static std::shared_ptr<Flare> create();

    int delay = 0;  // ticks before it starts to drift
};

}  // namespace battle
