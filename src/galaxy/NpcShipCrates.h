#pragma once
// Cargo crates floating on a trade lane, left by a lost ship: a chance find that holds
// whatever the find panel turns up.

#include <memory>
#include <string>

#include "galaxy/NpcShipDrift.h"

namespace galaxy {

class NpcShipCrates : public NpcShipDrift {
public:
    CORE_CLASS(NpcShipCrates, "galaxy.NpcShipCrates", NpcShipDrift)

    static std::shared_ptr<NpcShipCrates> create();
    void construct();

    std::string getOverlayImage() override { return "crates.png"; }
    bool isOverlayImageAnimated() override { return true; }  // the crates bob: frames, not one picture
    bool mOver() override { return false; }  // crates have no ship to show
    void createShipBody() override;
};

}  // namespace galaxy
