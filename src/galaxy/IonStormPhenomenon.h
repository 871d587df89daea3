#pragma once
// An ion storm drifting across the map.

#include <memory>

#include "galaxy/BasePhenomenon.h"

namespace galaxy {

class IonStormPhenomenon : public BasePhenomenon {
public:
    CORE_CLASS(IonStormPhenomenon, "galaxy.IonStormPhenomenon", BasePhenomenon)

    static std::shared_ptr<IonStormPhenomenon> create(const Manager& manager, const Kind& definition);
    void _init() override;
};

}  // namespace galaxy
