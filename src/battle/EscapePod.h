#pragma once
// The pod the battle's player ship or main enemy ship releases when it is destroyed: a small
// craft drifting off to the right with a flickering jet. One hit of any strength blows up an
// enemy's pod; the player's own pod cannot be hurt.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace battle {

class EscapePod : public objects::Actor {
public:
    CORE_CLASS(EscapePod, "battle.EscapePod", objects::Actor)

    static std::shared_ptr<EscapePod> create();
    void construct();

    std::shared_ptr<qor::game::Entity> jet;
    std::shared_ptr<std::vector<std::shared_ptr<qor::flash::display::Image>>> jetAnim;

    void _update() override;
    void _remove() override;
    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
    virtual void updateJetGlow();
};

}  // namespace battle
