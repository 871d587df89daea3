#pragma once
// The particle systems of a scene, drawn as one node of its display tree into the render
// target while the scene renders particles.

#include <memory>
#include <vector>

#include "core/WalkList.h"
#include "qor/flash/display/ScreenEntity.h"

namespace qor::display {

class Particlesystem;

class ParticleManager : public flash::display::ScreenEntity {
public:
    CORE_CLASS(ParticleManager, "qor.display.ParticleManager", flash::display::ScreenEntity)

    static std::shared_ptr<ParticleManager> create();

    // A system's move calls game code, which may add or remove systems.
    core::WalkList<std::shared_ptr<Particlesystem>> systems;

    void render(double offsetX = 0, double offsetY = 0) override;
    virtual void addSystem(const std::shared_ptr<Particlesystem>& system);
    virtual void removeSystem(const std::shared_ptr<Particlesystem>& system);
    virtual void move();
};

}  // namespace qor::display
