#pragma once
// The base of everything shown on a galaxy map (planets, lanes, hazards, drones, ships). It
// knows the galaxy scene it joined and fades itself in while `visible` says so and slowly
// out otherwise; an object hidden from its start snaps to its hidden alpha instead of
// flashing on screen for its first ticks.

#include <memory>

#include "qor/game/Entity.h"

namespace scenes {
class GalaxyScene;
}

namespace galaxy {

class GalaxyEntity : public qor::game::Entity {
public:
    CORE_CLASS(GalaxyEntity, "galaxy.GalaxyEntity", qor::game::Entity)

    // Ticks during which a hidden entity snaps to its hidden alpha instead of fading.
    static constexpr int SNAP_TICKS = 20;

    static std::shared_ptr<GalaxyEntity> create();
    void construct();

    std::weak_ptr<scenes::GalaxyScene> gs;  // none when it joined another kind of scene
    bool updatedAlpha = false;
    double invisibleAlpha = 0;
    double fadeSpeed = 0.02;
    double slowFadeSpeed = 0.005;

    void _update() override { updateGalaxyVisibility(); }
    virtual void updateGalaxyVisibility();
    virtual bool visible() { return true; }

    // The galaxy scene, or none.
    std::shared_ptr<scenes::GalaxyScene> galaxy() const { return gs.lock(); }
};

}  // namespace galaxy
