/*
 * Moves particles between a free and a live list and draws the live ones. construct fills the pool
 * and picks the mover, newParticle takes a particle off the free list and sets its starting
 * values, and defaultMove steps the live ones and gives the dead back. The lists are plain
 * pointers into pool_, so a particle must be on exactly one of them.
 */
#include "qor/display/Particlesystem.h"

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "qor/display/ParticleDefinition.h"

namespace qor::display {

std::shared_ptr<Particlesystem> Particlesystem::create(int count, std::shared_ptr<ParticleDefinition> definition) {
    auto system = std::make_shared<Particlesystem>();
    system->construct(count, std::move(definition));
    return system;
}

void Particlesystem::construct(int count, std::shared_ptr<ParticleDefinition> definition) {
    particleDefinition = std::move(definition);
    frames_ = ParticleDef::newFrameList(particleDefinition ? particleDefinition->images
                                                            : std::vector<ParticleDef::ImagePtr>{});
    particleDef = frames_.empty() ? nullptr : frames_.front().get();
    // A count of 0 or less makes an empty pool, and newParticle then returns null.
    pool_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        pool_.push_back(Particle::create());
        Particle& p = *pool_.back();
        p.next = availableParticles;
        availableParticles = &p;
    }
    // A mover in the definition replaces defaultMove altogether, so ageing and recycling are then
    // its own task.
    if (particleDefinition && particleDefinition->move) particleHandler = particleDefinition->move;
    else particleHandler = [this] { defaultMove(); };
}

void Particlesystem::move() {
    if (particleHandler) particleHandler();
}

Particle* Particlesystem::getNewParticle() {
    Particle* p = availableParticles;
    if (!p) return nullptr;
    // next is read before makeActive overwrites it with the head of the live list.
    availableParticles = p->next;
    makeActive(*p);
    return p;
}

void Particlesystem::makeActive(Particle& particle) {
    particle.next = activeParticles;
    activeParticles = &particle;
}

void Particlesystem::makeAvailable(Particle& particle, Particle* previous) {
    // previous must be the live particle directly before this one, or null when this one is the
    // head; a singly linked list cannot be walked back to find it.
    if (previous) previous->next = particle.next;
    else activeParticles = particle.next;
    particle.next = availableParticles;
    availableParticles = &particle;
}

Particle* Particlesystem::newParticle(double x, double y) {
    Particle* p = getNewParticle();
    if (!p) return nullptr;
    static const ParticleDefinition defaults;
    const ParticleDefinition& d = particleDefinition ? *particleDefinition : defaults;
    p->x = x;
    p->y = y;
    p->age = 0;
    p->lifespan = core::toInt32(d.lifeLow + (d.lifeHigh - d.lifeLow) * core::PlainRandom::next());
    p->dx = d.xSpeedLow + (d.xSpeedHigh - d.xSpeedLow) * core::PlainRandom::next();
    p->dy = d.ySpeedLow + (d.ySpeedHigh - d.ySpeedLow) * core::PlainRandom::next();
    p->startAlpha = d.startAlpha;
    p->endAlpha = d.endAlpha;
    p->alpha = p->startAlpha;
    p->additive = d.additive;
    p->animPos = 0;
    p->animRate = d.animSpeed;
    p->killAtAnimEnd = d.killAtAnimEnd;
    p->particleDef = p->initialDef = particleDef;
    return p;
}

void Particlesystem::defaultMove() {
    Particle* previous = nullptr;
    for (Particle* p = activeParticles; p;) {
        // Saved first, because makeAvailable relinks next into the free list.
        Particle* following = p->next;
        p->x += p->dx;
        p->y += p->dy;
        p->age += 1;
        // At a rate of 25 animPos reaches 1.0 on the fourth tick and 1.25 on the fifth; only then
        // does the next frame come, with 0.25 carried over.
        p->animPos += p->animRate / 100;
        bool animationOver = false;
        if (p->animPos > 1 && p->particleDef) {
            p->particleDef = p->particleDef->nextframe;
            p->animPos -= 1;
            if (!p->particleDef) {
                if (p->killAtAnimEnd) {
                    p->age = p->lifespan + 1;
                    animationOver = true;  // ends even with no lifespan: it has no frame left
                } else {
                    p->particleDef = p->initialDef;
                }
            }
        }
        // With a lifespan of 3 a particle goes on its fourth move, when its age is 4.
        if ((p->age > p->lifespan && p->lifespan != 0) || animationOver) {
            makeAvailable(*p, previous);
        } else {
            // Only a survivor can be the predecessor of the next particle.
            previous = p;
        }
        p = following;
    }
}

void Particlesystem::render(platform::BitmapData& target, double x, double y) {
    for (Particle* p = activeParticles; p; p = p->next)
        if (p->particleDef) p->particleDef->draw(target, x + p->x, y + p->y);
}

int Particlesystem::liveCount() const {
    int n = 0;
    for (const Particle* p = activeParticles; p; p = p->next) ++n;
    return n;
}

CORE_REGISTER(Particlesystem) {}

}  // namespace qor::display
