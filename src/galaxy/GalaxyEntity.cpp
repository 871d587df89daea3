/*
 * Ties an entity to the map it is made on and moves its alpha a little each tick, up while
 * visible() holds and down while it does not. The fade speeds are read from the map view once, at
 * construction.
 */
#include "galaxy/GalaxyEntity.h"

#include "galaxy/IconMapView.h"
#include "qor/game/Scene.h"

namespace galaxy {

std::shared_ptr<GalaxyEntity> GalaxyEntity::create() {
    auto entity = std::make_shared<GalaxyEntity>();
    entity->construct();
    return entity;
}

void GalaxyEntity::construct() {
    Entity::construct();
    invisibleAlpha = 0;
    const IconMapView& view = IconMapView::installed();
    auto scene = getScene();
    // On a scene that is no map both gs and map_ stay empty.
    if (scene && !view.isMap(*scene)) scene = nullptr;
    gs = scene;
    map_ = scene.get();
    fadeSpeed = view.fadeSpeed();
    slowFadeSpeed = view.slowFadeSpeed();
}

const IconMapView& GalaxyEntity::mapView() { return IconMapView::installed(); }

void GalaxyEntity::_update() { updateGalaxyVisibility(); }

void GalaxyEntity::updateGalaxyVisibility() {
    updatedAlpha = alpha != invisibleAlpha || alpha != 1;
    if (visible()) {
        setAlpha(alpha + fadeSpeed);
        return;
    }
    // At 0.005 a tick, going from 1 to 0 takes 200 ticks.
    setAlpha(alpha - slowFadeSpeed);
    if (invisibleAlpha > alpha) setAlpha(invisibleAlpha);
    if (internalTicks < SNAP_TICKS) setAlpha(invisibleAlpha);
}

CORE_FIELDS(GalaxyEntity, updatedAlpha, invisibleAlpha, fadeSpeed, slowFadeSpeed)

}  // namespace galaxy
