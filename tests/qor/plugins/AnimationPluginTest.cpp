/*
 * Steps plugins that change an entity over time and checks their state at exact ticks: fades,
 * rotation, sliding transitions and tints. The fixture supplies the scene, box makes an entity and
 * tick runs the scene for a number of steps. Plugins are configured before they are added and then
 * advance by themselves. Several of them remove something at the end, either their entity or
 * themselves, so the tests look at the last step before that and at the step itself.
 */
#include "PluginWorld.h"

#include "qor/flash/display/Sprite.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/ColourTinter.h"
#include "qor/plugins/FadeIn.h"
#include "qor/plugins/Rotation.h"
#include "qor/plugins/Transition.h"
#include "qor/tools/Interpolation.h"

using qor::flash::display::Image;
using namespace qor::plugins;

namespace {
using AnimationTest = plugintest::PluginWorld;

// Counts its steps, to see which plugins ran in a tick.
class Counter : public Plugin {
public:
    int steps = 0;
    void update() override { ++steps; }
};
}  // namespace

TEST_F(AnimationTest, AFadeOutRemovesTheEntityAfterItsDuration) {
    auto e = box(0, 0);
    e->getHelper()->fadeOut(20);
    auto kept = box(0, 0);
    // A duration of zero starts no fade, so this entity is still there after more than a hundred
    // ticks.
    kept->getHelper()->fadeOut(0);
    tick(20);
    EXPECT_FALSE(e->_removed);
    tick();
    EXPECT_TRUE(e->_removed);
    tick(100);
    EXPECT_FALSE(kept->_removed);
}

TEST_F(AnimationTest, FadeInOpacityAndTheImageItHolds) {
    auto e = box(0, 0);
    auto fade = FadeIn::create();
    fade->fadeInDuration = 10;
    fade->fadeInDelay = 5;
    e->addPlugin(fade);
    EXPECT_TRUE(fade->ignoreSoftPause);
    const auto first = e->getImage();
    // Opacity is (ticks - delay) / duration, held between 0 and 1. With a delay of 5 and a
    // duration of 10, step 6 gives 0.1, step 14 gives 0.9 and step 15 is full.
    const std::pair<int, double> steps[] = {{1, 0}, {5, 0}, {6, 0.1}, {14, 0.9}, {15, 1}, {30, 1}};
    for (const auto& [step, opacity] : steps) {
        while (fade->ticks < step) tick();
        EXPECT_NEAR(fade->opacity(), opacity, 1e-12) << step;
    }
    e->setImage(Image::create(2, 2));  // overwritten at the next step
    tick();
    EXPECT_EQ(e->getImage(), first);
    scene->softPaused = true;
    tick();
    // 30 steps from the table, one after the image was replaced and one while soft-paused.
    EXPECT_EQ(fade->ticks, 32);  // a fade runs on while soft-paused
}

TEST_F(AnimationTest, RotationAccumulatesAndKeepsTheImage) {
    auto e = box(0, 0);
    auto turn = Rotation::create();
    turn->speed = 3;
    e->addPlugin(turn);
    const auto first = e->getImage();
    tick(2);
    EXPECT_EQ(turn->rotation, 6);
    // The angle runs back from where it is: two steps of 3 made 6, and one step the other way
    // leaves 3.
    turn->clockwise = false;
    e->setImage(Image::create(2, 2));
    tick();
    EXPECT_EQ(turn->rotation, 3);
    EXPECT_EQ(e->getImage(), first);
}

TEST_F(AnimationTest, TransitionWaitsThenMovesWithAStaggerCap) {
    auto e = box(0, 0);
    auto t = Transition::create();
    t->delay = 3;
    t->fadingDirection = 1;
    t->fadingSpeed = 0.25;
    t->fadingOffset = 1;
    t->maxOffset = 2;
    t->fadingAlpha = true;
    e->addPlugin(t);
    tick(3);
    EXPECT_EQ(t->fading, 0);
    tick();
    EXPECT_EQ(t->fading, 0.25);
    // The effective time lags behind fading by fadingOffset steps: 0.25 - 1 · 0.25 = 0, and one
    // tick later 0.5 - 0.25 = 0.25, which is also the alpha.
    EXPECT_EQ(t->fadingTime, 0);  // one step of stagger
    tick();
    EXPECT_EQ(t->fadingTime, 0.25);
    EXPECT_EQ(e->alpha, 0.25);
    tick(20);
    // Fading may run past 1 so that staggered entities can still finish. The cap here is 1 + 2 ·
    // 0.25 = 1.5, while the effective time stops at 1.
    EXPECT_EQ(t->fading, 1.5);  // capped at 1 + maxOffset · speed
    EXPECT_EQ(t->fadingTime, 1);
}

TEST_F(AnimationTest, AFadingOutTransitionRemovesItsEntityAtZeroWithTheFullSlide) {
    auto holder = box(100, 100);
    auto child = box(0, 0);
    holder->addChild(child, 10, 20);
    auto t = Transition::create();
    // Halfway and falling by 0.25 a tick: the first tick leaves 0.25 and the second reaches zero,
    // where fadingKill removes the entity.
    t->fading = 0.5;
    t->fadingSpeed = 0.25;
    t->fadingDirection = -1;
    t->fadingKill = true;
    t->fadingAlpha = true;
    t->fadingSlide = true;
    t->slide_dx = 40;
    t->slide_reverse = true;
    child->addPlugin(t);
    tick();
    EXPECT_EQ(t->slideInitialX, 10);  // a child slides its offset from the parent
    EXPECT_FALSE(child->_removed);
    // Eased, and reversed when fading out.
    EXPECT_NEAR(child->childOffsetX, 10 - qor::tools::Interpolation::squareSquareInterpolateLock(40, 0, 0.25), 1e-9);
    tick();
    EXPECT_TRUE(child->_removed);
    EXPECT_EQ(child->alpha, 0);
    // At zero the slide is at its full 40. It is subtracted because slide_reverse turns the
    // direction round while fading out.
    EXPECT_EQ(child->childOffsetX, 10 - 40);

    // Without a parent the slide works on the entity's position. A speed of 1 completes it in one
    // tick, so the entity is back at its starting y.
    auto free = box(5, 6);
    auto slide = Transition::create();
    slide->fadingDirection = 1;
    slide->fadingSpeed = 1;
    slide->fadingSlide = true;
    slide->slide_dy = 30;
    free->addPlugin(slide);
    tick();
    EXPECT_EQ(free->position->y, 6);  // at rest once the progress is full
    EXPECT_EQ(slide->slideInitialY, 6);
}

TEST_F(AnimationTest, TintersRestoreTheTintFromBeforeTheFirst) {
    auto e = box(0, 0);
    e->tintr = 0.5;
    auto first = ColourTinter::create(e, {1, 0, 0}, 2);
    e->addPlugin(first);
    auto after = std::make_shared<Counter>();
    e->addPlugin(after);
    EXPECT_EQ(e->tintg, 0);
    auto second = ColourTinter::create(e, {0, 0, 1}, 5);
    e->addPlugin(second);
    // The second tinter starts while the first is active, yet it takes over the tint saved by the
    // first (r = 0.5) and not the red now showing. Otherwise it would bring the red back when it
    // ends.
    EXPECT_EQ(second->original_tint_state.r, 0.5);
    EXPECT_EQ(e->tintb, 1);
    tick(3);  // the first restores in its third step and takes itself off
    EXPECT_EQ(e->tintr, 0.5);
    EXPECT_EQ(e->tintb, 1 - 0);
    EXPECT_EQ(std::count(e->plugins.begin(), e->plugins.end(), first), 0);
    // The first tinter leaves the plugin list while that list is being stepped through, and the
    // counter behind it must still be reached in that tick.
    EXPECT_EQ(after->steps, 3);  // the plugin after it did not miss its turn
    tick(3);
    // The second tinter lasts 5 steps and restores in its sixth, so the counter is the one plugin
    // left.
    EXPECT_EQ(e->plugins.size(), 1u);
    EXPECT_EQ(e->tintr, 0.5);
    EXPECT_EQ(e->tintg, 1);
}
