#pragma once
// An EMP wave: a ring that grows through 16 frames. An active wave (the EMP bay's) sweeps
// the whole battle once, at its 20th tick: each fighter, bomber, repair drone and mine, of
// either side, is removed with the wave's chance. Inert waves are pictures only: the bay's
// second ring and the shock waves of exploding ships.

#include <memory>
#include <vector>

#include "qor/game/Entity.h"

namespace battle {

class Emp : public qor::game::Entity {
public:
    CORE_CLASS(Emp, "battle.Emp", qor::game::Entity)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr int SWEEP_TICK = 20;
    static constexpr int LAST_FRAME = 15;

    static std::shared_ptr<Emp> create();
    void construct();

    std::shared_ptr<Frames> frames;
    int speed = 0;  // ticks per frame
    bool inert = false;
    double damageChance = 0;  // percent

    void _update() override;

private:
    void sweep();
};

}  // namespace battle
