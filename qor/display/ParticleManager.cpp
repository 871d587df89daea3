/*
 * Holds a scene's particle systems and passes moving and drawing on to them. addSystem and
 * removeSystem change the list and the system's link to its manager together.
 */
#include "qor/display/ParticleManager.h"

#include "core/Trace.h"
#include "qor/Machine.h"
#include "qor/display/Particlesystem.h"
#include "qor/game/Scene.h"

namespace qor::display {

std::shared_ptr<ParticleManager> ParticleManager::create() {
    auto manager = std::make_shared<ParticleManager>();
    manager->construct();
    return manager;
}

void ParticleManager::render(double offsetX, double offsetY) {
    // The switch is read from the scene updating now, and without a render target there is nothing
    // to draw into.
    const auto& scene = Machine::currentlyUpdatingScene;
    if (!scene || !scene->renderParticles || !_renderTarget) return;
    auto& target = *_renderTarget;
    const double ox = x + offsetX, oy = y + offsetY;
    systems.walk([&target, ox, oy](const std::shared_ptr<Particlesystem>& system) { system->render(target, ox, oy); });
}

void ParticleManager::addSystem(const std::shared_ptr<Particlesystem>& system) {
    // A weak link: the manager's list holds the systems, not the reverse.
    system->parent = self<ParticleManager>();
    systems.push_back(system);
}

void ParticleManager::removeSystem(const std::shared_ptr<Particlesystem>& system) {
    if (system->parent.lock().get() != this) CORE_TRACE("removing a child particlesystem from its non-parent");
    system->parent.reset();
    systems.removeAll(system);
}

void ParticleManager::move() {
    systems.walk([](const std::shared_ptr<Particlesystem>& system) { system->move(); });
}

CORE_REGISTER(ParticleManager) {}

}  // namespace qor::display
