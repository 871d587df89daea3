#include "galaxy/GalaxyEntity.h"

#include "scenes/GalaxyScene.h"

namespace galaxy {

std::shared_ptr<GalaxyEntity> GalaxyEntity::create() {
    auto e = std::make_shared<GalaxyEntity>();
    e->construct();
    return e;
}

void GalaxyEntity::construct() {
    Entity::construct();
    invisibleAlpha = 0;
    gs = std::dynamic_pointer_cast<scenes::GalaxyScene>(getScene());
    fadeSpeed = scenes::GalaxyScene::fadeSpeed;
    slowFadeSpeed = scenes::GalaxyScene::slowFadeSpeed;
}

void GalaxyEntity::updateGalaxyVisibility() {
    updatedAlpha = alpha != invisibleAlpha || alpha != 1;
    if (visible()) {
        setAlpha(alpha + fadeSpeed);
        return;
    }
    setAlpha(alpha - slowFadeSpeed);
    if (invisibleAlpha > alpha) setAlpha(invisibleAlpha);
    if (internalTicks < SNAP_TICKS) setAlpha(invisibleAlpha);
}

CORE_FIELDS(GalaxyEntity, gs, updatedAlpha, invisibleAlpha, fadeSpeed, slowFadeSpeed)

}  // namespace galaxy
