/*
 * Checks what an entity's helper does for it: pointer and click tests, buttons, geometry,
 * movement, screen and camera, animation, text and picture hits. The fixture supplies a scene, and
 * the tests drive time themselves by updating it or raising its tick count. Much of the state is
 * shared and static, such as the mouse, the fonts and the resolution setting, so the order of
 * calls within a test matters. The animation and text fixtures build on the basic one and add an
 * entity of their own. The last tests compare two ways of testing a picture's opaque pixels, which
 * must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityBounds.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityPixelTest.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/audio/Channel.h"
#include "qor/display/Particle.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/FadeIn.h"
#include "qor/json/JSON.h"
#include "qor/resource/SpriteSheet.h"

using qor::InputManager;
using qor::flash::display::Image;
using qor::game::Entity;

namespace {

class HelperTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    // An entity 100 by 50 at (200, 100), anchored at its centre, already updated once.
    std::shared_ptr<Entity> box(double x = 200, double y = 100, int w = 100, int h = 50) {
        auto e = Entity::create();
        e->setImage(Image::create(w, h));
        e->position->setValues(x, y);
        // With pixel picking off, pointer tests use the rectangle alone, which is what most box
        // tests need. The tick count and preRender put the entity in the state it has after a
        // first update, with its drawn size known.
        e->pickByPixel = false;
        e->internalTicks = 1;
        e->preRender();
        return e;
    }
    // Moves the pointer without any event, so no click is registered.
    void pointAt(int x, int y) {
        InputManager::mouse->x = x;
        InputManager::mouse->y = y;
    }
    // A click registered for the scene's current tick.
    void click(int x, int y) {
        // The mouse stamps a click with the tick of its scene, so the scene is set first. The tick
        // is raised only afterwards, and a test therefore asks about the click one tick after it
        // happened.
        InputManager::mouse->setScene(world.scene);
        InputManager::mouse->handleMouseClick(x, y);
        world.scene->ticks += 1;
    }
};

TEST_F(HelperTest, TheMouseIsOverTheDrawnRectangleEdgesIncluded) {
    auto e = box();
    // The box covers x 150 to 250 and y 75 to 125. Both corners lie on the border and count as
    // over; one pixel further out does not.
    struct Case {
        int x, y;
        bool over;
    } cases[] = {{150, 75, true},   {250, 125, true},  {200, 100, true}, {149, 100, false},
                 {251, 100, false}, {200, 74, false}, {200, 126, false}};
    for (const auto& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(e->getHelper()->mOver(), c.over) << c.x << "," << c.y;
    }
    // The viewport now ends one pixel left of the pointer, although the pointer is at the middle
    // of the box.
    e->viewportX2 = 199;
    pointAt(200, 100);
    EXPECT_FALSE(e->getHelper()->mOver()) << "outside the viewport";
    e->viewportX2 = 960;
    e->vars->set("mOverExtraX", 10);
    // 255 is 5 past the right edge and is reached only through the extra width.
    pointAt(255, 100);
    EXPECT_TRUE(e->getHelper()->mOver());
    // With the camera at 100 an entity at 200 in the world is drawn at 100, so that is where the
    // pointer must be.
    world.scene->view->camera->setValues(100, 0);
    pointAt(100, 100);
    EXPECT_TRUE(e->getHelper()->mOver()) << "world entity under the camera";
}

TEST_F(HelperTest, TheFirstPixelTestedEntityClaimsTheMouseForTheTick) {
    // Both boxes lie on the same spot, so only the order of asking decides which one gets the
    // pointer.
    auto first = box(), second = box();
    pointAt(200, 100);
    EXPECT_TRUE(first->getHelper()->mOverPixelCheck());
    EXPECT_FALSE(second->getHelper()->mOverPixelCheck());
    EXPECT_TRUE(first->getHelper()->mOverPixelCheck()) << "the claimer still has it";
    // This lets the second entity be over the pointer although another has claimed it.
    second->vars->set("ignoreothermover", true);
    EXPECT_TRUE(second->getHelper()->mOverPixelCheck());
    // The claim lasts until the scene's next update.
    world.scene->update();
    second->vars->remove("ignoreothermover");
    second->vars->set("exclusivemover", true);
    EXPECT_TRUE(second->getHelper()->mOverPixelCheck()) << "a new tick starts afresh";
    EXPECT_TRUE(first->getHelper()->mOverPixelCheck()) << "an exclusive mover claims nothing";
}

TEST_F(HelperTest, AHitNeedsAClickInThisTickAndAnOpenInterfaceLayer) {
    auto e = box();
    e->getHelper()->setupButton("");
    ASSERT_TRUE(e->button);
    pointAt(200, 100);
    EXPECT_FALSE(e->getHelper()->mHit()) << "no click";
    for (int i = 0; i < 10; ++i) world.scene->update();
    click(200, 100);
    EXPECT_TRUE(e->getHelper()->mHit());
    // The button belongs to the layer that was on top when it was set up, and pushing another one
    // shuts it out.
    world.scene->guiLayerPush();
    for (int i = 0; i < 10; ++i) world.scene->update();
    e->pickByPixel = true;
    click(200, 100);
    EXPECT_FALSE(e->getHelper()->mHit()) << "a modal layer above the button's";
    // ignoreLayer lifts only the layer rule; once hidden, as below, the entity is not hit even
    // with it set.
    e->button->ignoreLayer = true;
    EXPECT_TRUE(e->getHelper()->mHit());
    e->hide();
    EXPECT_FALSE(e->getHelper()->mHit());
}

TEST_F(HelperTest, ButtonsKeepOnePluginAndOneLabel) {
    auto e = box();
    e->getHelper()->setupButton("");
    // A button has to work in menus over a paused game and stay put when the camera moves, so both
    // are switched on with it.
    EXPECT_TRUE(e->updateDespitePaused);
    EXPECT_TRUE(e->getIsScreenCoordinates());
    EXPECT_TRUE(e->vars->get("oldButtonText").isNull());
    const auto button = e->button;
    // Setting up again with another text keeps the button plugin; a second one would answer each
    // click twice.
    e->getHelper()->setupButton("Again");
    EXPECT_EQ(e->button, button);
    EXPECT_EQ(e->plugins.size(), 1u);
}

TEST_F(HelperTest, AConditionalChildIsMadeOnceAndRemovedWhenNoLongerWanted) {
    auto e = Entity::create();
    int made = 0;
    std::shared_ptr<Entity> child;
    for (int i = 0; i < 3; ++i)
        child = e->getHelper()->conditionallyCreateChild("x", true, [&] {
            ++made;
            return Entity::create();
        });
    // The child is kept under the name "x", so the factory runs on the first call only, and later
    // calls return the same child.
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(child);
    // No factory is needed here: when the child is not wanted, the existing one is removed and
    // null is returned.
    EXPECT_EQ(e->getHelper()->conditionallyCreateChild("x", false, nullptr), nullptr);
    EXPECT_TRUE(child->_removed);
}

TEST_F(HelperTest, AClickIsAPressReleasedWithinThirtyTicks) {
    auto e = Entity::create();
    // 30 ticks is the last length that counts as a click and 31 the first that does not. The press
    // is set up anew for each, since a release clears mouseDownOn even when it came too late.
    for (int held : {30, 31}) {
        e->mouseDownOn = true;
        e->lastClick = world.scene->ticks;
        world.scene->ticks += held;
        InputManager::mouse->down = true;
        EXPECT_FALSE(e->getHelper()->checkForClick()) << "still held";
        InputManager::mouse->down = false;
        EXPECT_EQ(e->getHelper()->checkForClick(), held <= 30) << held;
        EXPECT_FALSE(e->mouseDownOn);
    }
}

TEST_F(HelperTest, RectangleTests) {
    // Ten wide and centred on 0 and 10, the boxes meet at x 5 without overlapping. Moving the
    // second to 9 makes it start at 4, one unit inside the first.
    auto a = box(0, 0, 10, 10), b = box(10, 0, 10, 10);
    EXPECT_FALSE(a->getHelper()->collidesWith(*b)) << "touching edges";
    b->position->x = 9;
    EXPECT_TRUE(a->getHelper()->collidesWith(*b));
    EXPECT_TRUE(a->getHelper()->overlapsWithRect(4, 4, 2, 2));
    EXPECT_FALSE(a->getHelper()->overlapsWithRect(6, 6, 2, 2));
    // Local coordinates count from the upper left corner at (-5, -5): 3 + 5 = 8 and 1 + 5 = 6.
    EXPECT_EQ(a->getHelper()->globalToLocal(3, 1), (std::vector<int>{8, 6}));
}

TEST_F(HelperTest, AnglesDistancesAndDirections) {
    auto a = box(100, 100), below = box(100, 200), left = box(0, 100);
    // Angles are in degrees with y pointing down, so straight below is 90.
    EXPECT_DOUBLE_EQ(a->getHelper()->angleTo(*below), 90);
    EXPECT_DOUBLE_EQ(a->getHelper()->angleTo(*left), 180);
    EXPECT_DOUBLE_EQ(a->getHelper()->distanceTo(*left), 100);
    // These two use another zero than angleTo: here 0 points down and 90 points left. An angle
    // from angleTo cannot be passed on to them unchanged.
    EXPECT_NEAR(a->getHelper()->dxForAngle(90), -1, 1e-12);
    EXPECT_NEAR(a->getHelper()->dyForAngle(0), 1, 1e-12);
    const auto v = a->getHelper()->vectorToPoint(100, 150);
    // The vector has length 1: (0, 50) becomes (0, 1). For the entity's own position the length
    // would be 0, and the zero vector is returned in place of a division by it.
    EXPECT_DOUBLE_EQ(v->y, 1);
    EXPECT_TRUE(a->getHelper()->vectorToPoint(100, 100)->isZero()) << "no direction to itself";
    const auto p = a->getHelper()->transform(qor::tools::Point(10, 10));
    // The offset's y counts upwards: 100 + 10 = 110, but 100 - 10 = 90.
    EXPECT_TRUE(p->equals(qor::tools::Point(110, 90)));
}

TEST_F(HelperTest, MovingTowardsATarget) {
    auto e = Entity::create();
    e->position->setValues(0, 0);
    // Returns whether the target is reached. The first step covers 4 of 10; the next has 3 to go
    // at speed 5 and stops at the target instead of overshooting.
    EXPECT_FALSE(e->getHelper()->moveTowards(10, 0, 4));
    EXPECT_EQ(e->position->x, 4);
    EXPECT_TRUE(e->getHelper()->moveTowards(7, 0, 5)) << "speed past the target lands on it";
    EXPECT_EQ(e->position->x, 7);
    e->position->x = 7.005;
    EXPECT_TRUE(e->getHelper()->moveTowards(7, 0, 1));
    EXPECT_EQ(e->position->x, 7.005) << "close enough: not snapped";
}

TEST_F(HelperTest, RotatingAndAttaching) {
    auto e = Entity::create();
    e->position->setValues(10, 0);
    e->getHelper()->rotateAroundPoint(0, 0, 90);
    EXPECT_NEAR(e->position->x, 0, 1e-12);
    EXPECT_NEAR(e->position->y, 10, 1e-12);
    // The entity turns along with its path around the point, so its own rotation rises by the same
    // 90 degrees.
    EXPECT_EQ(e->rotation, 90);
    auto parent = Entity::create();
    parent->position->setValues(100, 100);
    // The offset (5, 3) is scaled to (10, 3): the factor 2 counts but its mirroring sign does not.
    // Turned by 180 degrees, both parts change sign, which gives (90, 97) instead of (110, 103).
    parent->scaleX = -2;
    for (double turn : {0.0, 180.0}) {
        parent->rotation = turn;
        e->getHelper()->attatchTo(*parent, 5, 3, true);
        const double sign = turn == 0 ? 1 : -1;
        EXPECT_NEAR(e->position->x, 100 + sign * 10, 1e-9) << turn;
        EXPECT_NEAR(e->position->y, 100 + sign * 3, 1e-9) << turn;
    }
}

TEST_F(HelperTest, ScreenTests) {
    auto e = box(480, 590, 100, 50);  // its bottom half below the screen
    // The two directions are judged differently. Hanging over the lower edge, from 565 to 615,
    // gives false, while hanging over the right one, from 900 to 1000 on a screen 960 wide, gives
    // true.
    EXPECT_FALSE(e->getHelper()->onScreen());
    e->position->setValues(950, 300);  // half past the right edge
    EXPECT_TRUE(e->getHelper()->onScreen());
    e->position->setValues(-50, 300);  // right edge exactly on the screen's left edge
    EXPECT_FALSE(e->getHelper()->isOnScreen());
    e->position->setValues(1000, 300);
    e->getHelper()->lockToScreen(10);
    // The right edge is pulled back to 960 - 10.
    EXPECT_EQ(e->position->x + 50, 950);
    auto wide = box(480, 300, 2000, 2000);
    wide->getHelper()->lockToScreen();
    // Such an entity cannot fit between both margins, so one side has to win: 1000 - 2000 / 2 puts
    // the left edge at 0.
    EXPECT_EQ(wide->position->x, 1000) << "larger than the screen: left edge at the margin";
}

TEST_F(HelperTest, FittingAndScaling) {
    auto e = box(0, 0, 100, 50);
    e->getHelper()->fitToWindow(200, 200);
    // The window is larger than the picture, and fitting only ever shrinks here: the scale stays
    // 1.
    EXPECT_EQ(e->scaleX, 1);
    e->getHelper()->fitToWindow(50, 50);
    // The tighter direction sets both scales: 50 / 100 is 0.5, although the height would fit at 1.
    EXPECT_EQ(e->scaleX, 0.5);
    EXPECT_EQ(e->scaleY, 0.5);
    e->getHelper()->scaleToSize(200, 200);
    // Each direction is scaled on its own, 200 / 100 and 200 / 50, which may distort the picture.
    // The sizes are the unscaled ones, so the 0.5 from before has no effect.
    EXPECT_EQ(e->scaleX, 2);
    EXPECT_EQ(e->scaleY, 4);
}

TEST_F(HelperTest, TheCameraFollowsLoosely) {
    auto e = Entity::create();
    // The entity is 150 right of the screen's middle and may stray 100, so the camera moves by the
    // other 50. It is then exactly 100 off, within the limit, and the second call changes nothing.
    e->position->x = 480 + 150;
    e->getHelper()->cameraFollowLoosely(1, 100);
    EXPECT_EQ(world.scene->view->camera->x, 50);
    e->getHelper()->cameraFollowLoosely(1, 100);
    EXPECT_EQ(world.scene->view->camera->x, 50);
}

TEST_F(HelperTest, FadesSoundsAndParticlesAreHandedToTheirServices) {
    auto e = Entity::create();
    e->getHelper()->fadeIn(20, 5);
    e->getHelper()->fadeOut(10);
    // Each fade adds a plugin of its own, in the order of the calls; they are not merged.
    ASSERT_EQ(e->plugins.size(), 2u);
    const auto in = std::dynamic_pointer_cast<qor::plugins::FadeIn>(e->plugins[0]);
    const auto out = std::dynamic_pointer_cast<qor::plugins::FadeIn>(e->plugins[1]);
    ASSERT_TRUE(in && out);
    EXPECT_EQ(in->fadeInDuration, 20);
    EXPECT_EQ(in->fadeInDelay, 5);
    EXPECT_EQ(out->fadeOutDuration, 10);
    EXPECT_EQ(in->parent.lock(), e);
    EXPECT_TRUE(e->getHelper()->loopSound("no-such-sound.mp3")) << "an empty channel, never none";
    EXPECT_TRUE(e->getHelper()->spawnParticle());
    auto other = Entity::create();
    const auto builder = e->getGUIHelper();
    // All entities share one builder, and asking for it points it at the asking entity. After this
    // line the pointer kept from e builds for other.
    EXPECT_EQ(other->getGUIHelper(), builder);
    EXPECT_EQ(builder->entity.lock(), other);
}

// ---------------------------------------------------------------- animation

class AnimatorTest : public HelperTest {
protected:
    std::shared_ptr<Entity> e = Entity::create();
    std::shared_ptr<std::vector<std::shared_ptr<Image>>> frames(int n) {
        auto list = std::make_shared<std::vector<std::shared_ptr<Image>>>();
        // The images are equal in content but separate objects; shown() recognises a frame by its
        // pointer.
        for (int i = 0; i < n; ++i) list->push_back(Image::create());
        return list;
    }
    // The frame index shown after each of `ticks` updates.
    std::vector<int> shown(const std::shared_ptr<std::vector<std::shared_ptr<Image>>>& list, int ticks) {
        std::vector<int> out;
        for (int t = 0; t < ticks; ++t) {
            e->animator->update();
            // Stays -1 if the entity shows a picture from outside the list.
            int index = -1;
            for (std::size_t i = 0; i < list->size(); ++i)
                if ((*list)[i] == e->getImage()) index = static_cast<int>(i);
            out.push_back(index);
        }
        return out;
    }
};

TEST_F(AnimatorTest, FramesAdvanceEveryDelayTicksAndLoop) {
    auto list = frames(3);
    // curFrame is set by hand so that the sequence starts at a known frame. With a delay of 3 the
    // first two updates only count and the third moves on, so every frame is shown for three
    // ticks.
    e->getHelper()->animate(list, 3)->curFrame = 0;
    EXPECT_EQ(e->getImage(), (*list)[0]);
    EXPECT_EQ(shown(list, 9), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0}));
    // A delay of 0 behaves like 1, a new frame on each update.
    for (int delay : {0, 1}) {
        e->getHelper()->animate(list, delay)->curFrame = 0;
        EXPECT_EQ(shown(list, 4), (std::vector<int>{1, 2, 0, 1})) << delay;
    }
}

TEST_F(AnimatorTest, BackwardsWrapsFromTheFirstFrameToTheLast) {
    auto list = frames(4);
    e->getHelper()->animateBackwards(list, 1);
    e->animator->curFrame = 0;
    EXPECT_EQ(shown(list, 2), (std::vector<int>{3, 2}));
}

TEST_F(AnimatorTest, OnceThenRestOrRemove) {
    auto list = frames(4);
    // The first frame is shown at once, before any update, so four frames need only three updates.
    e->getHelper()->animateOnce(list, 1);
    EXPECT_EQ(e->getImage(), (*list)[0]);
    EXPECT_EQ(shown(list, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(e->animator->done);
    EXPECT_EQ(shown(list, 2), (std::vector<int>{3, 3}));
    // done does not stay set: after two more updates it is false again while the last frame is
    // still shown. Code waiting for the end has to look at it in the tick it is raised.
    EXPECT_FALSE(e->animator->done);
    auto doomed = Entity::create();
    doomed->getHelper()->animateOnce(list, 1, true);
    // Four updates for four frames: the third shows the last frame and the fourth removes the
    // entity, so the last frame is still seen.
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FALSE(doomed->_removed) << step;
        doomed->animator->update();
    }
    EXPECT_TRUE(doomed->_removed);
}

TEST_F(AnimatorTest, PingPongBouncesAndCopesWithFewFrames) {
    // The end frames are not repeated at the turn: three frames run 0, 1, 2, 1, 0. Two frames
    // simply alternate, and a single one has nowhere to go and stays.
    struct Case {
        int n;
        std::vector<int> expected;
    } cases[] = {
        {3, {1, 2, 1, 0, 1, 2, 1, 0}},
        {2, {1, 0, 1, 0}},
        {1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto list = frames(c.n);
        e->getHelper()->pingPongAnimate(list, 1)->curFrame = 0;
        EXPECT_EQ(shown(list, static_cast<int>(c.expected.size())), c.expected) << c.n;
    }
    e->getHelper()->animate(frames(0), 1);
    e->animator->update();  // no frames: nothing to show, nothing divided by zero
    e->getHelper()->pingPongAnimate(frames(0), 1);
    e->animator->update();
}

TEST_F(AnimatorTest, APausedSceneFreezesTheAnimation) {
    auto list = frames(3);
    e->getHelper()->animate(list, 1)->curFrame = 0;
    world.scene->paused = true;
    e->animator->update();
    // While paused not even the delay counter moves, so the animation goes on exactly where it
    // stopped. The entity's updateDespitePaused lifts this.
    EXPECT_EQ(e->animator->frameProgress, 0);
    e->updateDespitePaused = true;
    e->animator->update();
    EXPECT_EQ(e->animator->curFrame, 1);
}

TEST_F(AnimatorTest, BoundsFollowTheEntityInPlace) {
    auto b = box(100, 50, 40, 20);
    auto bounds = qor::game::EntityBounds::create(b);
    // 40 by 20 around (100, 50): half the size goes off each side, giving (80, 40) and (120, 60).
    EXPECT_TRUE(bounds->topLeft->equals(qor::tools::Point(80, 40)));
    // Keeps the point itself. update() writes into it instead of making a new one, so whoever
    // holds a corner sees it move, here to 110 + 20 = 130.
    const auto corner = bounds->bottomRight;
    b->position->x = 110;
    bounds->update();
    EXPECT_TRUE(corner->equals(qor::tools::Point(130, 60)));
}

// ---------------------------------------------------------------- text

class TextTest : public HelperTest {
protected:
    std::shared_ptr<Entity> e = Entity::create();
    // Reads the real fonts from the source tree, since text is measured and laid out here. The
    // data folder has to be set before init looks for them.
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
        ASSERT_TRUE(qor::font::BitmapFont::loaded);
    }
    void TearDown() override { qor::font::BitmapFont::reset(); }
    std::uint32_t drawnAlphaByte() const {
        return static_cast<std::uint32_t>(std::lround(e->pbf->alpha * 255));
    }
};

TEST_F(TextTest, RedrawsOnlyWhenTheTextColourOrSizeChanges) {
    e->getHelper()->setText("Cargo", 16, static_cast<int>(0xFFFFFFFFu));
    ASSERT_TRUE(e->pbf);
    const auto printed = e->pbf;
    // Copied now, because the text entity is reused and its width changes with the next size.
    const double width = printed->overrideWidth;
    EXPECT_GT(width, 0);
    EXPECT_EQ(e->getWidth(), width);
    // Nothing differs from the last call, so the text is left as it is.
    e->getHelper()->setText("Cargo", 16, static_cast<int>(0xFFFFFFFFu));
    EXPECT_EQ(e->pbf, printed);
    e->getHelper()->setText("Cargo", 32, static_cast<int>(0xFFFFFFFFu));
    EXPECT_EQ(e->pbf, printed) << "the same text entity";
    EXPECT_GT(printed->overrideWidth, width) << "a new size alone lays the text out again";
    // Colours are given as alpha, red, green, blue from the top byte, so this is opaque red and
    // the blue tint falls to 0.
    e->getHelper()->setText("Cargo", 32, static_cast<int>(0xFFFF0000u));
    EXPECT_EQ(e->pbf->tintr, 1) << "re-tinted: a warning's red is drawn red";
    EXPECT_EQ(e->pbf->tintb, 0);
    e->getHelper()->setText("Cargo", 32, static_cast<int>(0xFFBF988Du));
    EXPECT_NEAR(e->pbf->tintr, 0xBF / 255.0, 1e-12) << "the interface's copper";
    EXPECT_NEAR(e->pbf->tintb, 0x8D / 255.0, 1e-12);
}

TEST_F(TextTest, AnEmptyTextHidesButRemembersTheLastText) {
    e->getHelper()->setText("Hold", 16, static_cast<int>(0xFFFFFFFFu));
    // The old text is kept while hidden. Setting the same text again then finds nothing to redraw,
    // so that call must also show the entity again, or it would stay hidden.
    e->getHelper()->setText("", 16, static_cast<int>(0xFFFFFFFFu));
    EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(e->vars->get("oldText").toString(), "Hold");
    e->getHelper()->setText("Hold", 16, static_cast<int>(0xFFFFFFFFu));
    EXPECT_FALSE(e->isHidden());
}

TEST_F(TextTest, TheColourKeepsTheEntitysOpacity) {
    e->getHelper()->setText("Sky");  // no colour given: its red/blue exchange, 0xFFC7FAFF
    EXPECT_NEAR(e->pbf->tintr, 0xC7 / 255.0, 1e-12);
    EXPECT_NEAR(e->pbf->tintg, 0xFA / 255.0, 1e-12);
    EXPECT_EQ(e->pbf->tintb, 1);
    EXPECT_EQ(drawnAlphaByte(), 0xFFu);
    auto half = Entity::create();
    // The opacity is set before the text. It must reach the glyph colours, since 0.5 * 255 cut to
    // a whole number is the 0x7F in their top byte.
    half->setAlpha(0.5);
    half->getHelper()->setText("Sea", 16, static_cast<int>(0xFF0000FFu));  // bit 23 set once exchanged
    ASSERT_FALSE(half->pbf->extraColors->empty());
    EXPECT_EQ(half->pbf->extraColors->front() >> 24, 0x7Fu) << "the glyphs carry the entity's half opacity";
}

TEST_F(TextTest, NothingIsDrawnBeforeTheFontsAreLoaded) {
    qor::font::BitmapFont::reset();
    e->getHelper()->setText("Early");
    EXPECT_FALSE(e->pbf);
    // Had the text been noted here, a later call with the same text would count as unchanged and
    // draw nothing.
    EXPECT_FALSE(e->vars->exists("oldText"));
}

// Fonts asked for where none can be read leave the engine with no default font: a text set
// then is not noted as drawn, so setting it again once a font is there draws it.
TEST_F(TextTest, ATextSetBeforeAnyFontIsThereIsDrawnOnceOneIs) {
    qor::font::BitmapFont::reset();
    // This folder holds no fonts, so init runs and sets loaded but finds no default font. Checking
    // loaded alone would not be enough before drawing.
    platform::Files::setDataDir(testing::TempDir());
    qor::font::BitmapFont::init();
    ASSERT_TRUE(qor::font::BitmapFont::loaded);
    ASSERT_FALSE(qor::font::BitmapFont::defaultFont);
    e->getHelper()->setText("Early");
    EXPECT_FALSE(e->pbf);
    EXPECT_FALSE(e->vars->exists("oldText"));
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    qor::font::BitmapFont::init();
    e->getHelper()->setText("Early");
    ASSERT_TRUE(e->pbf);
    EXPECT_GT(e->pbf->overrideWidth, 0);
}

// A picture drawn at another size is hit where it is drawn: a hull set back and drawn at half
// its size must take the shots aimed at it, not those aimed where its full-size picture would
// stand. The picture here is opaque in its right quarter only.
TEST_F(HelperTest, AScaledPictureIsHitWhereItIsDrawn) {
    auto page = platform::BitmapData::create(40, 40, true, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 40; ++x) page->setPixel32(x, y, 0xFF204060u);
    auto picture = Image::create();
    // The picture is put together by hand: 40 by 40 units, texture coordinates as fractions from 0
    // to 1, and a mask taken from the page.
    picture->_width = 40;
    picture->_height = 40;
    picture->u0 = 0;
    picture->u1 = 1;
    picture->alphaMask = qor::flash::display::AlphaMask::of(*page, 0, 0, 40, 40);
    // The picture is centred on x 100 and opaque in columns 30 to 39. At scale 1 it starts at 80,
    // so 110 to 120 is opaque. At 0.5 it starts at 90 and 105 to 110 is opaque, which makes 115 a
    // miss. At 2 it starts at 60 and 120 to 140 is opaque.
    struct Case {
        double scale, x;
        bool hit;
    } cases[] = {{1, 115, true}, {1, 105, false}, {0.5, 107, true}, {0.5, 103, false}, {0.5, 115, false}, {2, 135, true}, {2, 115, false}};
    for (const auto& c : cases) {
        auto e = Entity::create();
        e->setImage(picture);
        e->position->setValues(100, 100);
        e->scaleX = e->scaleY = c.scale;
        EXPECT_EQ(qor::game::EntityHelper::pixelCheckAt(*e, c.x, 100), c.hit) << "scale " << c.scale << " at " << c.x;
        // Offsets from 0 to 0 make a grid of a single point, which must give the same answer as
        // the plain check.
        EXPECT_EQ(qor::game::EntityPixelTest(*e).anyAt(c.x, 100, 0, 0, 1), c.hit) << "scale " << c.scale << " at " << c.x;
    }
}

// A battle's hit tries a grid of 36 points on each actor near it, mapping each column and row
// of the grid to the picture once; it must answer as the points tested one by one, on every
// kind of picture: sheet frames plain, turned and trimmed, copies of frames (whose rectangle
// is in fractions), on entities moved, scaled and anchored off their centre.
TEST_F(HelperTest, AGridOfPointsAnswersAsItsPointsOneByOne) {
    // A page of scattered opaque pixels, so that some grids hit and others fall between them.
    auto page = platform::BitmapData::create(64, 64, true, 0);
    // For each x one y in 37 satisfies the rule, so the opaque pixels are thinly scattered over
    // the page but the same in every run.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x * x + 3 * y) % 37 == 0) page->setPixel32(x, y, 0xFF204060u);
    auto sheet = qor::resource::SpriteSheet::create();
    // Reads a sheet entry and cuts the mask from the rectangle its texture coordinates name, here
    // in page pixels. The smaller of each pair is taken as the start because a coordinate pair may
    // run backwards.
    const auto frame = [&](const char* entry) {
        auto image = sheet->generateImage(entry, qor::json::JSON::decode(entry));
        const int x = static_cast<int>(std::min(image->u0, image->u1)), y = static_cast<int>(std::min(image->v0, image->v1));
        image->alphaMask = qor::flash::display::AlphaMask::of(*page, x, y, static_cast<int>(std::abs(image->u1 - image->u0)),
                                                              static_cast<int>(std::abs(image->v1 - image->v0)));
        return image;
    };
    // The coordinates are fractions here and the mask is 40 by 30 for a size of 20 by 15, so one
    // unit covers two mask pixels. When turned, width and height change places and u runs
    // backwards.
    const auto copy = [&](bool turned) {
        auto image = Image::create();
        image->_width = turned ? 15 : 20;
        image->_height = turned ? 20 : 15;
        image->u0 = turned ? 1 : 0;
        image->u1 = turned ? 0 : 1;
        image->rotated = turned;
        image->alphaMask = qor::flash::display::AlphaMask::of(*page, 0, 0, 40, 30);
        return image;
    };
    // Sheets read at the game's size and at twice it (where a frame's units are two pixels).
    for (const bool doubleRes : {false, true}) {
        // Set before the pictures are made, because the frames are generated under this setting.
        // It is static, which is why the configuration is reset at the end.
        qor::Config::doubleRes = doubleRes;
        const std::vector<std::pair<const char*, std::shared_ptr<Image>>> pictures = {
            {"frame", frame(R"({"frame":{"x":3,"y":5,"w":40,"h":30},"sourceSize":{"w":40,"h":30},)"
                            R"("spriteSourceSize":{"x":0,"y":0,"w":40,"h":30}})")},
            {"turned frame", frame(R"({"frame":{"x":10,"y":2,"w":30,"h":44},"rotated":true,"sourceSize":{"w":30,"h":44},)"
                                   R"("spriteSourceSize":{"x":0,"y":0,"w":30,"h":44}})")},
            {"trimmed frame", frame(R"({"frame":{"x":1,"y":20,"w":36,"h":28},"sourceSize":{"w":50,"h":40},)"
                                    R"("spriteSourceSize":{"x":6,"y":4,"w":36,"h":28}})")},
            {"copy", copy(false)},
            {"turned copy", copy(true)},
        };
        // Plain and centred; then at fractions of a pixel, scaled unevenly and anchored at a
        // corner; then mirrored with the anchor moved sideways.
        struct Placing {
            double x, y, scaleX, scaleY, handleX, handleY;
        } placings[] = {{40, 40, 1, 1, 0, 0}, {40.5, 39.25, 1.5, 0.75, -1, -1}, {21.2, 38.6, -1, 1, 0.5, 0}};
        for (const auto& [what, picture] : pictures) {
            for (const auto& p : placings) {
                SCOPED_TRACE(std::string(doubleRes ? "halved " : "") + what + " at " + std::to_string(p.x) + ", scaled " +
                             std::to_string(p.scaleX));
                auto e = Entity::create();
                e->setImage(picture);
                e->position->setValues(p.x, p.y);
                e->scaleX = p.scaleX;
                e->scaleY = p.scaleY;
                e->setHandleX(p.handleX);
                e->setHandleY(p.handleY);
                // Made once the entity is fully placed, and then asked about every grid centre
                // below.
                const qor::game::EntityPixelTest test(*e);
                int hits = 0, misses = 0;
                // The step of 1.75 puts the centres at changing fractions of a pixel, where
                // rounding could make the two ways differ. That gives 46 by 46 centres for each
                // placing.
                for (double cy = 0; cy <= 80; cy += 1.75)
                    for (double cx = 0; cx <= 80; cx += 1.75) {
                        bool onePerPoint = false;
                        // The same 6 by 6 offsets as the grid call, from -3 to 2 in steps of 3
                        // units, stopping at the first hit.
                        for (int i = -3; i <= 2 && !onePerPoint; ++i)
                            for (int j = -3; j <= 2 && !onePerPoint; ++j)
                                onePerPoint = qor::game::EntityHelper::pixelCheckAt(*e, cx + 3 * i, cy + 3 * j);
                        ASSERT_EQ(test.anyAt(cx, cy, -3, 2, 3), onePerPoint) << "the grid around " << cx << ", " << cy;
                        (onePerPoint ? hits : misses) += 1;
                    }
                // Agreement proves little if all grids hit or all miss, so both outcomes must
                // occur often.
                EXPECT_GT(hits, 20);
                EXPECT_GT(misses, 20);
            }
        }
    }
    qor::Config::reset();
}

}  // namespace
