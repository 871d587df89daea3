/*
 * Steps a ring through its frames and removes it after the last; an active ring also passes once
 * over the scene's entities and removes small craft and mines by chance.
 */
#include "battle/Emp.h"

#include "battle/Fighter.h"
#include "battle/Mine.h"
#include "battle/RepairDroid.h"
#include "core/PlainRandom.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace battle {

std::shared_ptr<Emp> Emp::create() {
    auto emp = std::make_shared<Emp>();
    emp->construct();
    return emp;
}

void Emp::construct() {
    qor::game::Entity::construct();
    setLayerByName("BeforeGUI");
}

void Emp::_update() {
    if (!inert && internalTicks == SWEEP_TICK) sweep();
    // A wave without a speed shows its first frame and goes at once.
    int frame = speed > 0 ? (internalTicks - 2) / speed : LAST_FRAME + 1;
    // At speed 2, tick 34 gives frame 16: frame 15 stays and the wave goes.
    if (frame > LAST_FRAME) {
        frame = LAST_FRAME;
        remove();
    }
    if (frames && frame >= 0 && static_cast<std::size_t>(frame) < frames->size())
        setImage((*frames)[static_cast<std::size_t>(frame)]);
}

void Emp::sweep() {
    const auto scene = getScene();
    if (!scene) return;
    scene->entities->allEntities->walk([&](const qor::game::Entity::Ptr& e) {
        // Drawn before the type test, so every entity walked uses up a number. A chance of 25
        // removes on draws below 0.25.
        const double r = core::PlainRandom::next();
        if (r >= damageChance / 100) return;
        const auto* raw = e.get();
        if (dynamic_cast<const Fighter*>(raw) || dynamic_cast<const RepairDroid*>(raw) || dynamic_cast<const Mine*>(raw))
            e->remove();
    });
}

CORE_FIELDS(Emp, speed, inert, damageChance)

}  // namespace battle
