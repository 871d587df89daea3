#include "galaxy/GalaxyEntity.h"

#include "scenes/GalaxyScene.h"

namespace galaxy {

std::shared_ptr<GalaxyEntity> GalaxyEntity::create() {
    auto entity = std::make_shared<GalaxyEntity>();
    entity->construct();
    return entity;
}

void GalaxyEntity::construct() {
    Entity::construct();
    invisibleAlpha = 0;
    const auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(getScene());
    gs = map;
    map_ = map.get();
    fadeSpeed = scenes::GalaxyScene::fadeSpeed;
    slowFadeSpeed = scenes::GalaxyScene::slowFadeSpeed;
}

void GalaxyEntity::_update() { updateGalaxyVisibility(); }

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

CORE_FIELDS(GalaxyEntity, updatedAlpha, invisibleAlpha, fadeSpeed, slowFadeSpeed)

}  // namespace galaxy
