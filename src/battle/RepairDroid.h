#pragma once
// A drone that circles its ship and mends it: from its 100th tick on, once every 100 ticks,
// it shows a short repair beam to the ship and heals it by 3, and it leaves once it has
// given 1000 (its 334th beam), whether or not each heal took effect. It is half size at
// every depth. An EMP sweep can remove it.

#include <memory>

#include "battle/ShipDroid.h"

namespace definitions::item {
class ItemDefinition;
}

namespace battle {

class RepairBeam;

class RepairDroid : public ShipDroid {
public:
    CORE_CLASS(RepairDroid, "battle.RepairDroid", ShipDroid)

    static constexpr int BEAM_PERIOD = 100;
    static constexpr int HEAL = 3;
    static constexpr int TOTAL = 1000;

    static std::shared_ptr<RepairDroid> create();
    void construct();

    std::shared_ptr<definitions::item::ItemDefinition> definition;  // the bay's item, when a bay made it
    std::shared_ptr<RepairBeam> curBeam;
    int repairedCount = 0;

    void _init() override;
    void _update() override;

private:
    void beam();
};

}  // namespace battle
