/*
 * Finds the battlefield behind an actor or a scene; an actor whose scene is gone gets null.
 */
#include "battle/Battleground.h"

#include "objects/Actor.h"
#include "qor/game/Scene.h"

namespace battle {

bool Battleground::clickToFireCreated = false;

std::shared_ptr<Battleground> Battleground::of(const objects::Actor& actor) { return of(actor.bs.lock()); }

std::shared_ptr<Battleground> Battleground::of(const std::shared_ptr<qor::game::Scene>& scene) {
    auto* field = dynamic_cast<Battleground*>(scene.get());
    // Shares the scene's ownership count, so a held field keeps its scene alive.
    return field ? std::shared_ptr<Battleground>(scene, field) : nullptr;
}

}  // namespace battle
