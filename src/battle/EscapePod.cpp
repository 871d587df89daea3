/*
 * Drives a small pod and a separate jet entity beside it. Each update lets the base class update
 * the pod first, then places, animates and fades in the jet from the pod's new position and scale.
 * A hit on a pod of side 1 removes it and leaves an explosion and a flash.
 */
#include "battle/EscapePod.h"

#include <algorithm>

#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "objects/SceneView.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace battle {

namespace {
constexpr double POD_SCALE = 0.5, JET_SCALE = 0.7, JET_OFFSET_X = -70, POD_JET_FADE = 0.02;
constexpr int POD_JET_FRAME_TICKS = 5, POD_LATE_SCENE_TICKS = 100;
constexpr double BLAST_FLASH_SCALE = 3;
}  // namespace

std::shared_ptr<EscapePod> EscapePod::create() {
    auto pod = std::make_shared<EscapePod>();
    pod->construct();
    return pod;
}

void EscapePod::construct() {
    objects::Actor::construct();
    setImage(qor::resource::Resources::getImage("escapepod.png"));
    dx = 2;
    dy = core::PlainRandom::next() - 0.5;
    scaleX = scaleY = POD_SCALE;
}

void EscapePod::_update() {
    objects::Actor::_update();
    updateJetGlow();
}

void EscapePod::updateJetGlow() {
    const auto scene = getScene();
    const bool docked = scene && objects::SceneView::installed().isPort(*scene);
    // A pod almost at rest in port gets no jet, and one it already has is left as it was.
    if (docked && dx < 0.01) return;
    // Made here rather than in construct because its layer depends on the scene and on the pod's
    // own layer; that choice is made once.
    if (!jet) {
        jet = qor::game::Entity::create();
        jet->scaleX = jet->scaleY = POD_SCALE;
        const auto own = layer.lock();
        jet->setLayerByName(docked ? "JustBeforePlayer" : own && own->name == "BeforePlayer" ? "Background" : "BeforePlayer");
        jet->setImage(qor::resource::Resources::getImage("jets0000.png"));
        jetAnim = qor::resource::Resources::getImageArray("jets.png");
        if (scene && scene->ticks > POD_LATE_SCENE_TICKS) jet->alpha = 0;
    }
    // For a pod scaled by depth, the offset of -70 becomes -35 at depth 0.5.
    const double k = scaleOnDepth ? depth : 1;
    jet->position->setValues(position->x + JET_OFFSET_X * k, position->y);
    if (jetAnim && !jetAnim->empty())
        jet->setImage((*jetAnim)[static_cast<std::size_t>(internalTicks / POD_JET_FRAME_TICKS) % jetAnim->size()]);
    jet->scaleX = scaleX * JET_SCALE;
    jet->scaleY = scaleY * JET_SCALE;
    // A jet that starts at 0 needs 50 updates to reach full strength.
    jet->alpha = std::min(jet->alpha + POD_JET_FADE, 1.0);
}

void EscapePod::damaged(double, const std::shared_ptr<objects::Actor>&) {
    if (side != 1) return;
    remove();
    objects::Effect::createBigExplosion(position->x, position->y, depth);
    objects::Effect::createFlash(position->x, position->y, BLAST_FLASH_SCALE, depth);
}

void EscapePod::_remove() {
    // The jet is an entity of its own and would otherwise stay behind.
    if (jet) jet->remove();
}

CORE_FIELDS(EscapePod, jet, jetAnim)

}  // namespace battle
