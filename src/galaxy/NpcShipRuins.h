#pragma once
// The wreck of a ship resting on a trade lane: a chance find, drawn as its own turning
// wreckage without an emblem or marker.

#include <memory>
#include <string>

#include "galaxy/NpcShipDrift.h"

namespace galaxy {

class NpcShipRuins : public NpcShipDrift {
public:
    CORE_CLASS(NpcShipRuins, "galaxy.NpcShipRuins", NpcShipDrift)

    static constexpr double RUINS_LIFETIME_LOW = 1000;

    static std::shared_ptr<NpcShipRuins> create();
    void construct();

    void _init() override;
    std::string getOverlayImage() override { return ""; }
    bool mOver() override { return false; }  // nor do ruins

protected:
    void holdAnimation() override;
};

}  // namespace galaxy
