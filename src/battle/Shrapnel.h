#pragma once
// A piece of wreckage thrown out when a battle ship explodes: one of six wreck animations,
// flying off in a straight line at a random speed until it leaves the screen. It cannot be
// hit and does no damage.

#include <memory>
#include <string>

#include "qor/game/Entity.h"
#include "qor/tools/Point.h"

namespace battle {

class Shrapnel : public qor::game::Entity {
public:
    CORE_CLASS(Shrapnel, "battle.Shrapnel", qor::game::Entity)

    static constexpr const char* ANIMATIONS[] = {"scrap_a.png",    "scrap_b.png",    "firewrecka.png",
                                                 "firewreckb.png", "firewreckc.png", "firewreckd.png"};
    // Every piece moves at least this fast, in the sum of both axes.
    static constexpr double MIN_SPEED = 0.5;

    static std::shared_ptr<Shrapnel> create(const qor::tools::Point& at, const std::string& layerName);
    void construct(const qor::tools::Point& at, const std::string& layerName);
    void construct() { construct(qor::tools::Point(), "Particles"); }

    void _update() override;
};

}  // namespace battle
