#pragma once
// A flak burst, the shot of the flak bay. It does not fly: it bursts at once at its end
// point, destroys every missile, fighter and bomber within 50 units of it (of either side)
// and, at its 10th tick, sets off the next burst of its chain within 60 units of the first
// burst's point. It never harms a ship. It lives as long as its picture plays.

#include <memory>

#include "battle/Munition.h"

namespace battle {

class FlakBullet : public Munition {
public:
    CORE_CLASS(FlakBullet, "battle.FlakBullet", Munition)

    static constexpr double REACH = 50;
    static constexpr int CHAIN_TICK = 10;
    static constexpr double CHAIN_SPREAD = 120;

    static std::shared_ptr<FlakBullet> create();

    int extras = 0;                 // bursts still to come after this one
    double extraX = 0, extraY = 0;  // the centre of the chain

    void _init() override;
    void _update() override;

private:
    // Every entity of the class close enough goes up.
    void destroyNearby(const core::ClassInfo& cls);
    void startNext();
};

}  // namespace battle
