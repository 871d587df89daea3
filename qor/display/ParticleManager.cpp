#include "qor/display/ParticleManager.h"

#include <algorithm>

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
    const auto& scene = Machine::currentlyUpdatingScene;
    if (!scene || !scene->renderParticles || !_renderTarget) return;
    for (const auto& system : systems) system->render(*_renderTarget, x + offsetX, y + offsetY);
}

void ParticleManager::addSystem(const std::shared_ptr<Particlesystem>& system) {
    system->parent = self<ParticleManager>();
    systems.push_back(system);
}

void ParticleManager::removeSystem(const std::shared_ptr<Particlesystem>& system) {
    if (system->parent.lock().get() != this) CORE_TRACE("removing a child particlesystem from its non-parent");
    system->parent.reset();
    std::erase(systems, system);
}

void ParticleManager::move() {
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->move();
}

CORE_REGISTER(ParticleManager) {}

}  // namespace qor::display
