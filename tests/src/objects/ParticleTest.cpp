// Particle types and the port's emitters: one shared instance per type, the values each
// type sets over the base's defaults, and the smoke emitter's rhythm.

#include "ObjectsWorld.h"

#include "particles/Damaged.h"
#include "particles/Emitter.h"
#include "particles/MuzzleFlash.h"
#include "particles/Smoke.h"
#include "particles/Snow.h"

using particles::ParticleDefinition;

namespace {

// The suite runs in a headless scene, since an emitter sits on a scene layer and counts its
// updates through tick(). Particle types are reached through ParticleDefinition::access, which
// hands out one shared instance per type from a registry, so the tests read the definitions and
// change nothing on them. Emitters are separate objects made by create(), each told its type by
// name.
class Particles : public objects_test::ObjectsWorld {};

}  // namespace

TEST_F(Particles, EachTypeIsMadeOnceAndShared) {
    const auto smoke = ParticleDefinition::access<particles::Smoke>();
    ASSERT_TRUE(smoke);
    EXPECT_EQ(ParticleDefinition::access<particles::Smoke>(), smoke);
    // Both pointers are cast to the base because shared pointers to two unrelated derived types
    // can't be compared directly.
    EXPECT_NE(std::static_pointer_cast<ParticleDefinition>(ParticleDefinition::access<particles::Snow>()),
              std::static_pointer_cast<ParticleDefinition>(smoke));
    EXPECT_EQ(ParticleDefinition::particleDefinitionInstances->count("particles.Smoke"), 1u);
}

TEST_F(Particles, TypesSetOnlyTheirOwnValues) {
    const auto damaged = ParticleDefinition::access<particles::Damaged>();
    ASSERT_TRUE(damaged->images);
    EXPECT_EQ(damaged->animSpeed, 20);
    EXPECT_EQ(damaged->lifeLow, 99999);
    EXPECT_EQ(damaged->lifeHigh, 99999);
    EXPECT_EQ(damaged->startAlpha, 1.0);
    EXPECT_EQ(damaged->endAlpha, 1.0);
    EXPECT_EQ(damaged->ySpeedHigh, 0);
    EXPECT_TRUE(damaged->killAtAnimEnd);
    EXPECT_FALSE(damaged->additive);

    const auto smoke = ParticleDefinition::access<particles::Smoke>();
    const auto snow = ParticleDefinition::access<particles::Snow>();
    EXPECT_EQ(smoke->animSpeed, 2);
    EXPECT_EQ(smoke->lifeLow, 1000);
    EXPECT_EQ(smoke->endAlpha, 0);
    EXPECT_EQ(smoke->ySpeedLow, -0.5);
    EXPECT_EQ(smoke->xSpeedHigh, 0.1);
    EXPECT_TRUE(smoke->killAtAnimEnd);
    EXPECT_FALSE(snow->killAtAnimEnd) << "snow loops its frames";
    EXPECT_EQ(ParticleDefinition::access<particles::MuzzleFlash>()->animSpeed, 40);
}

TEST_F(Particles, ASmokeEmitterAsksEveryEightyTicksAndSnowNever) {
    const auto smoke = particles::Emitter::create();
    EXPECT_EQ(layerOf(*smoke), "DockFog");
    smoke->emitType = "Smoke";
    const auto snow = particles::Emitter::create();
    snow->emitType = "Snow";
    tick(79);
    EXPECT_EQ(smoke->requests, 0);
    tick();
    EXPECT_EQ(smoke->requests, 1);
    // Requests fall on updates 80, 160 and 240: 80 are done, 159 more reach 239 with the second
    // request made, and the next update brings the third.
    tick(159);
    EXPECT_EQ(smoke->requests, 2);
    tick();
    EXPECT_EQ(smoke->requests, 3);
    EXPECT_EQ(snow->requests, 0);
}
