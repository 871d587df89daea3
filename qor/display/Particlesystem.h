#pragma once
// A fixed pool of particles made up front from a definition and recycled through two
// singly linked lists (free and live) with constant-time head operations, so nothing is
// allocated while particles move. Each move ages the live particles, advances their
// animation at most one frame a tick and returns the dead ones to the free list.

#include <functional>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "platform/BitmapData.h"
#include "qor/display/Particle.h"
#include "qor/display/ParticleDef.h"

namespace qor::display {

class ParticleDefinition;
class ParticleManager;

class Particlesystem : public core::Object {
public:
    CORE_CLASS(Particlesystem, "qor.display.Particlesystem", core::Object)

    static std::shared_ptr<Particlesystem> create(int count, std::shared_ptr<ParticleDefinition> definition);
    void construct(int count, std::shared_ptr<ParticleDefinition> definition);

    std::weak_ptr<ParticleManager> parent;
    ParticleDef* particleDef = nullptr;  // the first frame
    Particle* availableParticles = nullptr;
    Particle* activeParticles = nullptr;
    std::function<void()> particleHandler;
    std::shared_ptr<ParticleDefinition> particleDefinition;

    virtual void move();
    virtual void defaultMove();
    // Blends every live particle's frame into the target, at (x, y) plus its position.
    virtual void render(platform::BitmapData& target, double x = 0, double y = 0);
    // A particle from the free list, started at (x, y); null when all are live.
    virtual Particle* newParticle(double x, double y);
    virtual void makeAvailable(Particle& particle, Particle* previous);
    virtual Particle* getNewParticle();
    virtual void makeActive(Particle& particle);

    int liveCount() const;

private:
    ParticleDef::Frames frames_;
    std::vector<std::shared_ptr<Particle>> pool_;
};

}  // namespace qor::display
