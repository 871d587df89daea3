#pragma once
// The fighter bay: a launch sends out a wave of craft, one every 10 ticks from the 10th tick
// on (four, and one more for every 8 of the item's launch count over 10 ticks' worth), all
// heading the same way; the bay is busy for at least 160 ticks. The player's click needs an
// enemy under the cursor, but the craft choose their own targets, and they outlive the bay.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle {
class Fighter;
}

namespace battle::parts {

class FighterBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(FighterBay, "battle.parts.FighterBay", ShipPartSpecialWeapon)

    static constexpr int FIRST_TICK = 5;
    static constexpr int CRAFT_GAP = 10;
    static constexpr int TICKS_PER_COUNT = 8;
    static constexpr int WAVE_BASE = 45;
    static constexpr int BUSY_TICKS = 160;
    static constexpr double FAR_LAYER_DEPTH = 0.75;
    static constexpr double LAUNCH_DROP = 20;

    static std::shared_ptr<FighterBay> create();
    void construct();

    int stateIdle = 0;
    int stateLaunch = 1;
    double launchAngle = 0;  // the heading of the current wave

    bool requiresTarget() override { return true; }
    bool canLaunch() override { return state == stateIdle; }
    ImagePtr getIcon() override;
    void _launch() override;
    void _update() override;

protected:
    virtual std::shared_ptr<Fighter> makeCraft();

private:
    void launchCraft();
};

}  // namespace battle::parts
