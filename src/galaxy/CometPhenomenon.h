#pragma once
// A comet crossing the map; it breaks up at its first hit on a ship.

#include <memory>

#include "galaxy/BasePhenomenon.h"

namespace galaxy {

class CometPhenomenon : public BasePhenomenon {
public:
    CORE_CLASS(CometPhenomenon, "galaxy.CometPhenomenon", BasePhenomenon)

    static std::shared_ptr<CometPhenomenon> create(const Manager& manager, const Kind& definition);
    void construct(const Manager& manager, const Kind& definition);
    void _init() override;
};

}  // namespace galaxy
