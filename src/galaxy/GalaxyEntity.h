#pragma once
// The base of everything drawn on a galaxy map: planets, lanes, hazards, drones and ships.
// It knows the map it stands on and fades itself in while its `visible` answer holds and
// slowly out when it does not; an object hidden from the start snaps to hidden during its
// first ticks instead of flashing on screen. What it reads of the map goes through the map's
// view (IconMapView).

#include <memory>

#include "qor/game/Entity.h"

namespace qor::game {
class Scene;
}

namespace galaxy {

class IconMapView;

class GalaxyEntity : public qor::game::Entity {
public:
    CORE_CLASS(GalaxyEntity, "galaxy.GalaxyEntity", qor::game::Entity)

    // Ticks during which a hidden object snaps to its hidden alpha instead of fading.
    static constexpr int SNAP_TICKS = 20;

    static std::shared_ptr<GalaxyEntity> create();
    void construct();

    // The map it was made on, none on another scene. Held weakly: the map holds its objects.
    std::weak_ptr<qor::game::Scene> gs;
    bool updatedAlpha = false;
    double invisibleAlpha = 0;
    double fadeSpeed = 0;      // alpha gained per tick while visible
    double slowFadeSpeed = 0;  // alpha lost per tick while hidden

    // The galaxy scene while it stands, else none.
    std::shared_ptr<qor::game::Scene> galaxy() const { return gs.lock(); }
    // The same without taking a share of it, for the questions the map's objects ask of it
    // many times a tick; good while the map is known to stand, as during its own step.
    qor::game::Scene* liveMap() const { return gs.expired() ? nullptr : map_; }

    // What the objects read of the map they stand on (IconMapView::installed()).
    static const IconMapView& mapView();

    void _update() override;
    virtual void updateGalaxyVisibility();
    virtual bool visible() { return true; }

private:
    qor::game::Scene* map_ = nullptr;  // what gs points at
};

}  // namespace galaxy
