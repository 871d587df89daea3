#pragma once
// A decoy dropped by a ship's flare device. It drifts at its velocity while it waits, then at
// twice its slowly decaying velocity, and leaves after 1000 ticks. While a flare of the other
// side is on the field, every new missile is sent after the flare made last (the launching
// part chooses; a missile in flight keeps its target).

#include <memory>

#include "objects/Actor.h"

namespace battle {

class Flare : public objects::Actor {
public:
    CORE_CLASS(Flare, "battle.Flare", objects::Actor)

    static constexpr double DRAG = 0.98;
    static constexpr int LIFE_TICKS = 1000;

    static std::shared_ptr<Flare> create();

    int delay = 0;  // ticks before it starts its own drift

    void _init() override;
    void _update() override;
};

}  // namespace battle
