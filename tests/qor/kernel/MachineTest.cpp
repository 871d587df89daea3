/*
 * Drives the machine by hand through a false clock and checks how it steps, fades, stacks and
 * releases scenes. A test sets the time and fires one timer event; the machine reads that time
 * back through the clock function and works out how many ticks are due. The scenes pushed here
 * count the calls they get, and weak pointers show whether their entities are really freed. All of
 * this leans on engine statics such as the current scene, so the engine is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/FaderBlackout.h"
#include "qor/Machine.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/Loader.h"
#include "support/BusyWorkers.h"

namespace kernel_test {

// A scene that records what the machine does to it.
class StackScene : public qor::game::Scene {
public:
    CORE_CLASS(StackScene, "kernel_test.StackScene", qor::game::Scene)
    static std::shared_ptr<StackScene> make(int fadeIn = 20, int fadeOut = 20, bool replace = true) {
        // The settings are in place before construct() runs, so whatever it asks of the overrides
        // gets the test's values. It runs only once a shared_ptr owns the scene.
        auto s = std::make_shared<StackScene>();
        s->in = fadeIn;
        s->out = fadeOut;
        s->replace = replace;
        s->construct();
        return s;
    }
    // Fade times in ticks, read through fadeInTime() and fadeOutTime() when the machine asks. A
    // test may still change them after make(), as the pop test does with out.
    int in = 20, out = 20;
    bool replace = true;
    int initialiseCalls = 0, handlePopCalls = 0, steps = 0, startPoppedCalls = 0;
    // The one entity made here gives every scene that was set up a list of exactly one. Tests rely
    // on that when they take front() as the witness for a release.
    void initialise() override {
        ++initialiseCalls;
        qor::game::Entity::create();  // joins this scene
    }
    void handlePop() override { ++handlePopCalls; }
    void _update() override { ++steps; }
    void _startPopped() override { ++startPoppedCalls; }
    // When true, the machine puts a fresh, not yet set up instance in this scene's slot once
    // another scene covers it; when false the same object stays.
    bool replaceOnStack() const override { return replace; }
    int fadeInTime() const override { return in; }
    int fadeOutTime() const override { return out; }
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheetsAhead() const override { return ahead; }
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> ahead;  // the pages it will draw
};
CORE_REGISTER(StackScene) {}

}  // namespace kernel_test

using kernel_test::StackScene;
using qor::Machine;

namespace {

class MachineTest : public ::testing::Test {
protected:
    // The reset comes before the clock and the machine are set, so it cannot take them away again.
    // The clock function reads now at each call, and now is 0 when the machine is made, so times
    // in the tests count from there. Some tests call this again inside a loop, so it must work
    // more than once per fixture.
    void SetUp() override {
        kernel_test::resetEngine();
        now = 0;
        Machine::setClock([this] { return now; });
        machine = Machine::create(960, 600);
        machine->active = true;
    }
    // The clock function captured this fixture, so nothing may ask for the time once the fixture
    // is gone.
    void TearDown() override {
        machine = nullptr;
        kernel_test::resetEngine();
        core::resetTraceHook();
    }
    // One timer event at the given clock time.
    void eventAt(int ms) {
        // The time is absolute, not a step, and must be set first because handleTimer() reads it
        // through the clock.
        now = ms;
        machine->handleTimer();
    }
    // Timer events 10 ms apart until the change under way is complete.
    int ticksUntilSettled() {
        // Returns the number of events it took, 0 if no change was under way. A tick is 10 ms, so
        // each event brings one tick and the result can be compared with fade times. The limit of
        // 1000 makes a change that never ends fail an expectation instead of hanging the run.
        int n = 0;
        while (machine->changingScene && n < 1000) {
            eventAt(now + 10);
            ++n;
        }
        return n;
    }
    int now = 0;
    // Declared before the machine, so it is destroyed after it.
    support::HeadlessPlatform platform{32, 20};
    std::shared_ptr<Machine> machine;
};

TEST_F(MachineTest, TicksPerTimerEventFollowTheClockUpToFive) {
    // Ticks are whole units of 10 ms, and at most five run per event. After 25 ms two run and
    // lastcycletime stops at 20, leaving 5 ms for the next event. After 57 ms five run and 7 ms
    // are left. After 60 ms six are due: five run, the sixth is dropped because lastcycletime
    // moves on to 60, yet cumulative still counts it.
    struct Case {
        int elapsed;
        int ticks;
        int lastcycletime;
        int cumulative;
    } cases[] = {
        {9, 0, 0, 0}, {25, 2, 20, 2}, {57, 5, 50, 5}, {60, 5, 60, 6}, {1000, 5, 1000, 100},
    };
    for (const auto& c : cases) {
        // The framework has already called SetUp() once and will call TearDown() once more at the
        // end. The extra pair gives each case a new machine whose clock starts at 0.
        SetUp();
        auto scene = StackScene::make();
        machine->pushScene(scene);
        const int frames = machine->frameCount;
        eventAt(c.elapsed);
        EXPECT_EQ(machine->internalTicks, c.ticks) << c.elapsed;
        EXPECT_EQ(scene->ticks, c.ticks) << c.elapsed;
        EXPECT_EQ(machine->lastcycletime, c.lastcycletime) << c.elapsed;
        EXPECT_EQ(machine->cumulativeTicks, c.cumulative) << c.elapsed;
        EXPECT_EQ(machine->frameCount, frames + 1) << "every timer event draws, " << c.elapsed;
        TearDown();
    }
}

TEST_F(MachineTest, FrameRateIsSampledOnceMoreThanAHundredTicksWereDue) {
    machine->pushScene(StackScene::make());
    // Each event brings two ticks, so fifty events reach exactly 100, which is not yet enough. The
    // next one makes 102 and takes the sample, after which both counters start again.
    for (int i = 1; i <= 50; ++i) eventAt(i * 20);
    EXPECT_EQ(machine->frameRate, 0);
    EXPECT_EQ(machine->cumulativeTicks, 100);
    eventAt(51 * 20);
    EXPECT_EQ(machine->frameRate, 50);  // trunc(51 × 100 / 102)
    EXPECT_EQ(machine->frameCount, 0);
    EXPECT_EQ(machine->cumulativeTicks, 0);
}

TEST_F(MachineTest, CapturingVideoDoublesTheTickLength) {
    // The flag is set before a new machine is made, because framems is already 20 before the first
    // timer event. Of the 45 ms, two ticks use 40 and 5 ms stay over.
    qor::Config::capturingVideo = true;
    machine = Machine::create(960, 600);
    machine->active = true;
    EXPECT_EQ(machine->framems, 20);
    eventAt(45);
    EXPECT_EQ(machine->internalTicks, 2);
    EXPECT_EQ(machine->lastcycletime, 40);
}

TEST_F(MachineTest, AnInactiveWindowStepsOnlyScenesThatAskForIt) {
    auto scene = StackScene::make();
    machine->pushScene(scene);
    machine->active = false;
    eventAt(30);
    EXPECT_EQ(machine->internalTicks, 3);  // the engine services still run
    EXPECT_EQ(scene->ticks, 0);
    scene->updateDespiteNoFocus = true;
    // This event covers only the 20 ms since the last one. The three ticks the scene missed while
    // inactive are not made up, so it gets 2 and not 5.
    eventAt(50);
    EXPECT_EQ(scene->ticks, 2);
}

TEST_F(MachineTest, AStreamingSceneIsSteppedFromTheTickAfterItsStreamsFinish) {
    auto scene = StackScene::make();
    machine->pushScene(scene);
    // Set by hand after the push, which has already set the scene up. No entity has a streaming
    // image, so the first tick finds nothing left to wait for.
    scene->streaming = true;
    eventAt(10);
    EXPECT_FALSE(scene->streaming);  // nothing streams: the wait ends
    EXPECT_EQ(scene->ticks, 0);      // but not in this tick
    eventAt(20);
    EXPECT_EQ(scene->ticks, 1);
}

TEST_F(MachineTest, TheFirstPushSetsTheSceneUpAtOnce) {
    auto scene = StackScene::make();
    machine->pushScene(scene);
    EXPECT_FALSE(machine->changingScene);
    EXPECT_EQ(scene->initialiseCalls, 1);
    EXPECT_TRUE(scene->initialised);
    EXPECT_EQ(Machine::currentScene, scene);
    // This stays set after the push, so entities a test makes from here on join the pushed scene.
    // Later tests depend on it.
    EXPECT_EQ(Machine::currentlyUpdatingScene, scene);
    EXPECT_EQ(machine->activeView, scene->view);
    EXPECT_EQ(scene->machine.lock(), machine);
    EXPECT_EQ(scene->entities->allEntities->size(), 1u);  // made while it was set up
    // The cast checks nothing at run time; it holds only as long as a scene's default fader is a
    // FaderBlackout.
    EXPECT_EQ(std::static_pointer_cast<qor::FaderBlackout>(scene->fader)->state, qor::FaderBlackout::FADING_IN);
    eventAt(10);
    EXPECT_EQ(scene->steps, 1);
}

TEST_F(MachineTest, APushFadesTheOldSceneForTheNewScenesFadeOutTime) {
    auto first = StackScene::make();
    // The outgoing scene has a fade-out of 20 and the incoming one of 7, so the eight ticks below
    // can only come from the incoming scene.
    auto second = StackScene::make(20, 7);
    machine->pushScene(first);
    machine->pushScene(second);
    EXPECT_TRUE(machine->changingScene);
    EXPECT_EQ(second->initialiseCalls, 0);
    EXPECT_EQ(machine->activeView, first->view);  // the outgoing scene is still drawn
    // Seven fader updates finish the fade; the eighth tick completes the change and steps
    // the new scene in that same tick.
    EXPECT_EQ(ticksUntilSettled(), 8);
    EXPECT_EQ(first->steps, 0);
    EXPECT_EQ(second->initialiseCalls, 1);
    EXPECT_EQ(second->steps, 1);
    EXPECT_EQ(machine->activeView, second->view);
    EXPECT_EQ(machine->previousScene, nullptr);
}

// Against the real clock a change waits, dark, for the pages its scene will draw, but only a
// few ticks past its fade: with every worker busy, the game's thread then decodes them itself.
// The pages of the scene that faded out go as soon as it is dark, not beside the incoming
// scene's once those are ready.
TEST_F(MachineTest, AChangeWaitsForItsPagesAFewTicksAtMostThenDecodesThemItself) {
    // The fixture opened a headless platform, so it is closed and opened again with the real
    // clock, the only mode in which a change waits for pages.
    platform::Lib::reset();
    platform::Lib::setHeadless(false);
    platform::Lib::create(nullptr, 32, 20, 60, 0, 0, "pages");
    ASSERT_TRUE(platform::Lib::realTime());
    platform::Files::setDataDir(std::string(VELLUMAR_FIXTURES) + "/content");
    const auto old = qor::resource::SpriteSheetCollection::createWith({"mini"})->sheets.at(0);
    machine->pushScene(StackScene::make());
    // Loaded by hand to play the part of a page the first scene has drawn, so that its release can
    // be seen.
    old->reload();
    ASSERT_TRUE(old->native);
    auto second = StackScene::make(20, 5);
    // A separate object with the same sheet name, so that old losing its pixels and page getting
    // them can be told apart.
    auto page = qor::resource::SpriteSheet::create();
    page->name = "mini";
    second->ahead = {page};
    {
        // The workers stay busy until the end of this block, so the page cannot be decoded by them
        // during the wait.
        const support::BusyWorkers busy(std::string(VELLUMAR_FIXTURES) + "/content/mini.png");
        machine->pushScene(second);
        // Five ticks of fade, then the wait.
        for (int tick = 0; tick < 6; ++tick) eventAt(now + 10);
        ASSERT_TRUE(machine->changingScene);
        EXPECT_FALSE(old->native) << "the faded scene's page still held while the change waits";
        EXPECT_EQ(ticksUntilSettled(), Machine::MOST_DARK_TICKS);
        EXPECT_TRUE(page->ready()) << "decoded while the workers were busy";
        EXPECT_EQ(Machine::currentScene, second);
    }
    // The sheets, the platform mode and the data directory are global, so they are put back for
    // the tests that follow in the same process.
    qor::resource::SpriteSheetCollection::reset();
    platform::Lib::reset();
    platform::Lib::setHeadless(true);
    platform::Files::reset();
}

TEST_F(MachineTest, ACoveredSceneIsReplacedByAFreshInstanceOrKept) {
    for (bool replace : {true, false}) {
        SetUp();
        auto below = StackScene::make(20, 20, replace);
        machine->pushScene(below);
        machine->pushScene(StackScene::make(20, 1));
        ticksUntilSettled();
        // The slot is read again because it may now hold another object. The cast shows that a
        // fresh instance still has the class of the scene it replaced.
        const auto held = std::dynamic_pointer_cast<StackScene>(machine->scenes[0]);
        ASSERT_TRUE(held);
        EXPECT_EQ(held == below, !replace);
        EXPECT_EQ(held->initialised, !replace);
        machine->popScene();
        // Returning sets a fresh instance up, or tells the kept one (set up once, at its push).
        EXPECT_EQ(held->initialiseCalls, 1);
        EXPECT_EQ(held->handlePopCalls, replace ? 0 : 1);
        if (replace) {
            EXPECT_EQ(below->entities, nullptr) << "the replaced instance is released";
        }
        TearDown();
    }
}

TEST_F(MachineTest, APopFadesThePoppedSceneForItsOwnTimeAndReleasesItAfterwards) {
    auto below = StackScene::make(20, 20, false);
    machine->pushScene(below);
    machine->pushScene(StackScene::make(20, 1));
    ticksUntilSettled();
    auto top = std::dynamic_pointer_cast<StackScene>(Machine::currentScene);
    // The push has already used this scene's fade-out of 1. Changed now, the value shows that a
    // pop asks the popped scene: three ticks of fade and one to complete make the four below.
    top->out = 3;
    std::weak_ptr<qor::game::Entity> made = top->entities->allEntities->front();
    EXPECT_EQ(machine->popScene(StackScene::make()), nullptr) << "only the current scene pops";
    EXPECT_EQ(machine->popScene(), top);
    EXPECT_EQ(top->startPoppedCalls, 1);
    // The scene below is current at once, while the popped one is still fading.
    EXPECT_EQ(Machine::currentScene, below);
    EXPECT_EQ(below->handlePopCalls, 1);
    EXPECT_EQ(ticksUntilSettled(), 4);
    EXPECT_EQ(top->entities, nullptr);
    // The test's own pointer must go first, or it would keep the scene alive and prove nothing
    // about the machine.
    top = nullptr;
    EXPECT_TRUE(made.expired()) << "the popped scene's entities are freed";
}

TEST_F(MachineTest, TheLastSceneIsNeitherPoppedNorSwappedOut) {
    auto only = StackScene::make();
    machine->pushScene(only);
    core::TraceCapture trace;
    EXPECT_EQ(machine->popScene(), nullptr);
    EXPECT_EQ(Machine::currentScene, only);
    EXPECT_FALSE(machine->changingScene);
    // swapScene() will not take out the scene on show; replaceScene() is the call that exchanges
    // it.
    machine->swapScene(only, StackScene::make());
    EXPECT_EQ(machine->scenes[0], only);
    EXPECT_TRUE(trace.contains("popScene refused"));
    EXPECT_TRUE(trace.contains("swapScene refused"));
    eventAt(10);
    EXPECT_EQ(only->steps, 1);
}

TEST_F(MachineTest, SwappingASceneBelowTheTopReleasesItWithoutAFade) {
    auto below = StackScene::make(20, 20, false);
    machine->pushScene(below);
    auto top = StackScene::make(20, 1);
    machine->pushScene(top);
    ticksUntilSettled();
    auto other = StackScene::make();
    machine->swapScene(below, other);
    EXPECT_EQ(machine->scenes[0], other);
    EXPECT_FALSE(machine->changingScene);
    // A scene swapped in under another is not set up while it stays covered.
    EXPECT_EQ(other->initialiseCalls, 0);
    // The old scene is let go by a timer event, not inside swapScene() itself being relied on
    // here.
    eventAt(now + 10);
    EXPECT_EQ(below->entities, nullptr);
    machine->swapScene(StackScene::make(), other);  // not in the stack: nothing
    EXPECT_EQ(machine->scenes[0], other);
}

TEST_F(MachineTest, ReplacingTheCurrentSceneReleasesIt) {
    auto first = StackScene::make(20, 20, false);
    machine->pushScene(first);
    std::weak_ptr<qor::game::Entity> made = first->entities->allEntities->front();
    auto second = StackScene::make(20, 2);
    machine->replaceScene(second);
    EXPECT_EQ(first->startPoppedCalls, 1);
    // No timer event has passed yet: the stack holds the new scene while the old one has still to
    // fade.
    ASSERT_EQ(machine->scenes.size(), 1u);
    EXPECT_EQ(machine->scenes[0], second);
    ticksUntilSettled();
    eventAt(now + 10);
    EXPECT_EQ(first->entities, nullptr);
    first = nullptr;
    EXPECT_TRUE(made.expired());
}

TEST_F(MachineTest, EntitiesHoldingEachOtherInTheirVarsAreFreedWithTheirScene) {
    auto first = StackScene::make(20, 20, false);
    machine->pushScene(first);
    // Weak pointers, so the test does not own what it expects to be freed. Once the block ends,
    // only the scene and the cycle hold the two entities, and their expiry proves that releasing
    // the scene breaks the cycle.
    std::weak_ptr<qor::game::Entity> holder, held;
    {
        auto a = qor::game::Entity::create();
        auto b = qor::game::Entity::create();
        a->vars->set("target", core::Dynamic(b));
        b->vars->set("owner", core::Dynamic(a));  // a cycle that counting alone never frees
        holder = a;
        held = b;
    }
    machine->replaceScene(StackScene::make(20, 2));
    ticksUntilSettled();
    eventAt(now + 10);
    ASSERT_EQ(first->entities, nullptr);
    first = nullptr;
    EXPECT_TRUE(holder.expired());
    EXPECT_TRUE(held.expired());
}

TEST_F(MachineTest, PushingOverALoaderIsImmediateAndLeavesItBelow) {
    auto loader = scenes::Loader::create();  // the web build's loading scene
    machine->pushScene(loader);
    auto game = StackScene::make();
    machine->pushScene(game);
    EXPECT_FALSE(machine->changingScene);
    EXPECT_EQ(game->initialiseCalls, 1);
    EXPECT_EQ(machine->scenes.size(), 2u);
    // Still fading in, so the push never started a fade-out on the loader.
    EXPECT_EQ(std::static_pointer_cast<qor::FaderBlackout>(loader->fader)->state, qor::FaderBlackout::FADING_IN);
}

TEST_F(MachineTest, OnlyTheLastQueuedScenePushesAtTheNextTimerEvent) {
    machine->pushScene(StackScene::make(20, 20, false));
    auto a = StackScene::make(), b = StackScene::make();
    machine->queuePushScene(a);
    // The queue holds one scene, so this overwrites the first, which is never pushed.
    machine->queuePushScene(b);
    EXPECT_EQ(machine->scenes.size(), 1u);
    // The clock has not moved and no tick is due, so it is the timer event itself that pushes the
    // queued scene.
    eventAt(0);
    ASSERT_EQ(machine->scenes.size(), 2u);
    EXPECT_EQ(machine->scenes[1], b);
    EXPECT_EQ(machine->queued, nullptr);
}

TEST_F(MachineTest, ListsAndCountsTheEntitiesOfEveryStackedScene) {
    // Kept when covered; a fresh instance would not be set up yet and would have no entity to
    // list.
    auto below = StackScene::make(20, 20, false);
    machine->pushScene(below);
    machine->pushScene(StackScene::make(20, 1));
    ticksUntilSettled();
    const auto all = machine->allEntities();
    ASSERT_EQ(all.size(), 2u);
    // The list starts with the scene at the bottom of the stack.
    EXPECT_EQ(all[0], below->entities->allEntities->front());
    EXPECT_EQ(machine->totalEntityCount(), 2);
}

TEST_F(MachineTest, ScenesWithEntitiesAreFreedWhenTheMachineGoes) {
    std::weak_ptr<qor::game::Scene> scene;
    std::weak_ptr<qor::game::Entity> child;
    {
        auto s = StackScene::make();
        machine->pushScene(s);
        auto parent = qor::game::Entity::create();
        auto c = qor::game::Entity::create();
        parent->addChild(c, 0, 0);
        scene = s;
        child = c;
    }
    eventAt(10);
    // The statics hold the scene as well as the machine does, so both must let go before the weak
    // pointers can expire.
    kernel_test::resetEngine();
    machine = nullptr;
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(child.expired());
}

}  // namespace

namespace {

TEST(MachineByName, AMachineMadeByNameTakesOverNothing) {
    kernel_test::KernelWorld world;
    auto machine = Machine::create(960, 600);
    // Making an object through the registry must not register it as the running machine: singleton
    // stays the one from create(), for both class names.
    for (const char* name : {"qor.Machine", "qor.FlashBox"}) {
        auto made = core::Registry::make(name);
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(Machine::singleton, machine) << name;
    }
}

}  // namespace
