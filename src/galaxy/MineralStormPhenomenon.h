#pragma once
// A mineral storm drifting across the map.

#include <memory>

#include "galaxy/BasePhenomenon.h"

namespace galaxy {

class MineralStormPhenomenon : public BasePhenomenon {
public:
    CORE_CLASS(MineralStormPhenomenon, "galaxy.MineralStormPhenomenon", BasePhenomenon)

    static std::shared_ptr<MineralStormPhenomenon> create(const Manager& manager, const Kind& definition);
    void _init() override;
};

}  // namespace galaxy
