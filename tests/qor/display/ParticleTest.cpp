/*
 * Exercises the particle code from single frames up to the manager. A definition holds images and
 * ranges; a system built from it keeps a fixed pool of particles, hands them out through
 * newParticle and ages, moves and animates them on each move(). The manager moves and draws the
 * systems added to it. Expected values are worked out by hand from scripted random numbers, small
 * images and exact tick counts, so a change in draw order, rounding or comparison shows up here.
 */
#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/display/ParticleDefinition.h"
#include "qor/display/ParticleManager.h"
#include "qor/display/Particlesystem.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Scene.h"

using namespace qor::display;
using qor::flash::display::Image;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void TearDown() override { qor::Engine::reset(); }
    // Builds a definition with the given number of identical 2 by 2 opaque grey frames. Frames
    // look alike, so tests tell them apart by pointer, not by pixel.
    static std::shared_ptr<ParticleDefinition> definition(int frames, double animSpeed = 0) {
        auto d = std::make_shared<ParticleDefinition>();
        for (int i = 0; i < frames; ++i) d->images.push_back(Image::create(2, 2, true, static_cast<int>(0xFF101010u)));
        d->animSpeed = animSpeed;
        return d;
    }
};

// A definition class known by name, as the game registers its own.
class SparkDefinition : public ParticleDefinition {
public:
    CORE_CLASS(SparkDefinition, "test.SparkDefinition", ParticleDefinition)
};
// Registration ties the class to its name, which is what lets the last test look it up by string.
CORE_REGISTER(SparkDefinition) {}

}  // namespace

TEST_F(ParticleTest, APoolGivesOutWhatItHasAndTakesBackTheDead) {
    auto d = definition(1);
    d->lifeLow = d->lifeHigh = 2;
    auto system = Particlesystem::create(3, d);
    // The pool never grows: with three slots, the fourth request gets null and callers must expect
    // that.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(system->newParticle(1, 2));
    EXPECT_FALSE(system->newParticle(1, 2));
    EXPECT_EQ(system->liveCount(), 3);
    // After these two moves the age equals the lifespan of 2 and the particles still hold their
    // slots. A particle dies only when its age exceeds its lifespan.
    system->move();
    system->move();
    EXPECT_FALSE(system->newParticle(0, 0));
    system->move();  // age 3 is past the lifespan of 2
    EXPECT_EQ(system->liveCount(), 0);
    auto* again = system->newParticle(5, 6);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->age, 0);
    EXPECT_EQ(again->x, 5);
}

TEST_F(ParticleTest, DrawsAreMadeInOrderLifespanThenSpeeds) {
    auto d = definition(1);
    d->lifeLow = 10;
    d->lifeHigh = 20;
    d->xSpeedLow = -1;
    d->xSpeedHigh = 1;
    d->ySpeedHigh = 4;
    // The lifespan is 10 + 0.55 * 10 = 15.5, cut to 15. Then dx is -1 + 1.0 * 2 = 1 and dy is 0.25
    // * 4 = 1. Drawing in another order would give other numbers, so the script must be set before
    // newParticle.
    core::PlainRandom::script({0.55, 1.0, 0.25});
    auto system = Particlesystem::create(1, d);
    auto* p = system->newParticle(0, 0);
    EXPECT_EQ(p->lifespan, 15);
    EXPECT_EQ(p->dx, 1);
    EXPECT_EQ(p->dy, 1);
    system->move();
    EXPECT_EQ(p->x, 1);
    EXPECT_EQ(p->y, 1);
}

TEST_F(ParticleTest, TheDefaultsLiveLongAndStayOnTheirFrame) {
    auto system = Particlesystem::create(1, definition(2));
    auto* p = system->newParticle(0, 0);
    EXPECT_EQ(p->lifespan, 99999);
    EXPECT_EQ(p->alpha, 1);
    const auto* first = p->particleDef;
    // Brings the age exactly to the lifespan of 99999, the last tick on which the particle lives.
    for (int i = 0; i < 99999; ++i) system->move();
    EXPECT_EQ(p->particleDef, first);
    EXPECT_EQ(system->liveCount(), 1);
    system->move();  // age 100000
    EXPECT_EQ(system->liveCount(), 0);
}

TEST_F(ParticleTest, AnimationAdvancesAtMostOneFrameATick) {
    // The speed is in hundredths of a frame per tick, so 50 adds 0.5. The position must go past 1
    // to change frame: the third move makes it 1.5, the frame advances once and 0.5 is left.
    auto slow = Particlesystem::create(1, definition(3, 50));
    auto* p = slow->newParticle(0, 0);
    auto* frame0 = p->particleDef;
    slow->move();
    slow->move();
    EXPECT_EQ(p->particleDef, frame0);  // 0.5, then 1.0
    slow->move();
    EXPECT_EQ(p->particleDef, frame0->nextframe);
    EXPECT_EQ(p->animPos, 0.5);

    auto fast = Particlesystem::create(1, definition(3, 250));
    auto* q = fast->newParticle(0, 0);
    // One tick adds 2.5, yet only one frame is taken and 1.5 is carried over to the next tick.
    fast->move();
    EXPECT_EQ(q->particleDef, fast->particleDef->nextframe);
    EXPECT_EQ(q->animPos, 1.5);

    // Past the last frame: ended, or looping back when not killed at the end.
    auto ends = definition(2, 100.5);
    ends->lifeLow = ends->lifeHigh = 0;  // no lifespan: only the animation can end it
    auto once = Particlesystem::create(1, ends);
    once->newParticle(0, 0);
    // A speed of 100.5 adds 1.005, just enough to pass 1 on every tick; at 100 the first move
    // would stop at exactly 1 and change nothing. This move reaches the second frame, the next one
    // runs off the end.
    once->move();
    EXPECT_EQ(once->liveCount(), 1);
    once->move();
    EXPECT_EQ(once->liveCount(), 0);
    ends->killAtAnimEnd = false;
    // A new system is needed because the particle in the first one is dead. Here the second move
    // leads from the last frame back to the first.
    auto loops = Particlesystem::create(1, ends);
    auto* r = loops->newParticle(0, 0);
    loops->move();
    loops->move();
    EXPECT_EQ(r->particleDef, loops->particleDef);
    EXPECT_EQ(loops->liveCount(), 1);
}

TEST_F(ParticleTest, SaturatingSums) {
    struct Case { std::uint32_t a, b, sum; };
    // Red and green lose their lowest bit, so 0x010101 plus nothing is 0x000001, and their full
    // value is FE while blue reaches FF. A channel that overflows also fills the channels below
    // it: 0x800000 twice gives 0xFEFEFF, and 0x008000 twice gives 0x00FEFF.
    const Case cases[] = {{0x102030, 0x203040, 0x305070}, {0x808080, 0x808080, 0xFEFEFF}, {0x000080, 0x000080, 0x0000FF},
                          {0x010101, 0x000000, 0x000001}, {0x800000, 0x800000, 0xFEFEFF}, {0x008000, 0x008000, 0x00FEFF}};
    for (const auto& c : cases) EXPECT_EQ(ParticleDef::saturatingSum(c.a, c.b), c.sum) << std::hex << c.a;
}

TEST_F(ParticleTest, AFrameIsDrawnOnlyWhollyInsideTheWindow) {
    auto target = platform::BitmapData::create(960, 600, false, 0xFF000000);
    auto frame = ParticleDef::create(Image::create(4, 4, true, static_cast<int>(0xFF102030u)));
    // The frame is centred on the point: 4 pixels wide at 10 covers 8 to 11, so 12 stays black.
    frame->draw(*target, 10, 10);
    EXPECT_EQ(target->getPixel(8, 8), 0x102030u);
    EXPECT_EQ(target->getPixel(11, 11), 0x102030u);
    EXPECT_EQ(target->getPixel(12, 12), 0u);
    // Each point is inside the window, but the frame around it is not: at x 1 it would begin at
    // -1, and at x 959 it would end at 960, one past the last column. Such a frame is skipped
    // whole, not clipped.
    for (auto [x, y] : {std::pair{1.0, 10.0}, std::pair{10.0, 1.0}, std::pair{959.0, 10.0}, std::pair{10.0, 599.0}}) {
        auto clean = platform::BitmapData::create(960, 600, false, 0xFF000000);
        frame->draw(*clean, x, y);
        EXPECT_EQ(clean->getPixel(static_cast<int>(x), static_cast<int>(y)), 0u) << x << "," << y;
    }
    // Added to black, the red 01 vanishes with its lowest bit while 02 and 03 survive, the same
    // rounding as in saturatingSum.
    frame->additiveDot(*target, 100, 100, 0x010203);
    EXPECT_EQ(target->getPixel(100, 100), 0x000203u);
}

TEST_F(ParticleTest, TheManagerDrawsOnlyWhenTheSceneRendersParticles) {
    auto scene = qor::game::Scene::create();
    qor::Machine::currentlyUpdatingScene = scene;
    auto manager = ParticleManager::create();
    auto system = Particlesystem::create(1, definition(1));
    manager->addSystem(system);
    EXPECT_EQ(system->parent.lock(), manager);
    system->newParticle(20, 20);
    manager->_renderTarget = platform::BitmapData::create(100, 100, false, 0xFF000000);
    manager->render();
    EXPECT_EQ(manager->_renderTarget->getPixel(20, 20), 0u);
    scene->renderParticles = true;
    // The offset shifts the drawing and not the particle, so the one at 20 appears at 25.
    manager->render(5, 0);
    EXPECT_EQ(manager->_renderTarget->getPixel(25, 20), 0x101010u);

    auto stranger = Particlesystem::create(1, definition(1));
    core::TraceCapture trace;
    manager->removeSystem(stranger);
    EXPECT_TRUE(trace.contains("removing a child particlesystem from its non-parent"));
    manager->removeSystem(system);
    EXPECT_TRUE(manager->systems.empty());
}

TEST_F(ParticleTest, SystemsMayLeaveTheManagerWhileItMovesThem) {
    auto manager = ParticleManager::create();
    std::string moved;
    std::vector<std::shared_ptr<Particlesystem>> systems;
    for (const char name : {'a', 'b', 'c'}) {
        systems.push_back(Particlesystem::create(1, definition(1)));
        systems.back()->particleHandler = [&moved, name] { moved += name; };
        manager->addSystem(systems.back());
    }
    // Replaces the first handler with one that removes its own system and the next while the
    // manager is in its loop. The expected "ac" means that b, already removed, is not moved, and
    // that c is not skipped because the list shrank. The local vector still owns the removed
    // systems, so they outlive the handler that is running.
    systems[0]->particleHandler = [&] {
        moved += 'a';
        manager->removeSystem(systems[0]);
        manager->removeSystem(systems[1]);
    };
    manager->move();
    EXPECT_EQ(moved, "ac");
    EXPECT_EQ(manager->systems.size(), 1u);
}

TEST_F(ParticleTest, OneDefinitionPerClass) {
    auto spark = ParticleDefinition::accessParticleDefinition("test.SparkDefinition");
    ASSERT_TRUE(spark);
    EXPECT_EQ(ParticleDefinition::accessParticleDefinition("test.SparkDefinition"), spark);
    // A name that does not belong to a particle definition gives null instead of an object of the
    // wrong type.
    EXPECT_FALSE(ParticleDefinition::accessParticleDefinition("qor.tools.Point"));
}
