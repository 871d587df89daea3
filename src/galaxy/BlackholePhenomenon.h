#pragma once
// A black hole drifting across the map.

#include <memory>

#include "galaxy/BasePhenomenon.h"

namespace galaxy {

class BlackholePhenomenon : public BasePhenomenon {
public:
    CORE_CLASS(BlackholePhenomenon, "galaxy.BlackholePhenomenon", BasePhenomenon)

    static std::shared_ptr<BlackholePhenomenon> create(const Manager& manager, const Kind& definition);
    void _init() override;
};

}  // namespace galaxy
