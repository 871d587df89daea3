/*
 * Finds the battle view behind an actor or a scene, giving null for other scenes.
 */
#include "battle/BattleView.h"

#include "objects/Actor.h"
#include "qor/game/Scene.h"

namespace battle {

bool BattleView::clickToFireCreated = false;

std::shared_ptr<BattleView> BattleView::of(const objects::Actor& actor) { return of(actor.bs.lock()); }

std::shared_ptr<BattleView> BattleView::of(const std::shared_ptr<qor::game::Scene>& scene) {
    auto* field = dynamic_cast<BattleView*>(scene.get());
    // The result shares ownership of the scene, so holding the view keeps the scene alive.
    return field ? std::shared_ptr<BattleView>(scene, field) : nullptr;
}

}  // namespace battle
