/*
 * Runs entities through their whole life in a kernel world and checks what each stage leaves
 * behind: joining a scene, ticking, pausing, parenting, removal and filling the drawn sprite. Two
 * helper classes append strings to one log, so an expected order of calls is written as a plain
 * list and compared in one step. The fixture owns that log and the world. Tests step either the
 * scene, when pausing or clean-up of its lists matters, or a single entity directly, and then read
 * the public fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "qor/Machine.h"
#include "qor/game/CollisionType.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/plugins/Plugin.h"

using qor::game::Entity;

namespace {

// Records every step of its life into a shared log.
class LoggingEntity : public Entity {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Log and name are set before construct(), so a hook reached from then on can already write.
    // The hooks use the log pointer unchecked; an instance made without this function would
    // dereference null at its first logged step.
    static std::shared_ptr<LoggingEntity> make(std::vector<std::string>& log, std::string name) {
        auto e = std::make_shared<LoggingEntity>();
        e->log = &log;
        e->name = std::move(name);
        e->construct();
        return e;
    }
    // Runs at the first tick and not during construct(), which is why an entity removed before
    // ticking logs no init.
    void _init() override { log->push_back(name + ".init"); }
    void _update() override { log->push_back(name + ".update"); }
    void _remove() override { log->push_back(name + ".remove"); }
};

// A plugin that logs its steps and can run an action once.
class LogPlugin : public qor::plugins::Plugin {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void(LogPlugin&)> once;
    // softPause true marks a plugin that keeps running while the scene is soft-paused.
    static std::shared_ptr<LogPlugin> make(std::vector<std::string>& log, std::string name, bool softPause = false) {
        auto p = std::make_shared<LogPlugin>();
        p->log = &log;
        p->name = std::move(name);
        p->ignoreSoftPause = softPause;
        return p;
    }
    void update() override {
        log->push_back(name);
        if (once) {
            // The action is moved to a local and the member cleared before the call, so an action
            // that re-enters update() cannot run twice, and one that assigns a new `once` does not
            // destroy the callable being executed. The explicit null is needed because a
            // moved-from std::function has an unspecified state.
            auto action = std::move(once);
            once = nullptr;
            action(*this);
        }
    }
    std::function<void(LogPlugin&)> whenRemoved;
    // The name is logged before the callback, so entries caused by the callback follow it. Unlike
    // `once`, this callback stays set after it has run.
    void removed() override {
        log->push_back(name + ".removed");
        if (whenRemoved) whenRemoved(*this);
    }
};

class EntityTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the world, whose release still logs
    // Must stay declared after the log: members are destroyed in reverse order, so the world goes
    // first while the vector still exists.
    kernel_test::KernelWorld world;
};

TEST_F(EntityTest, ConstructionJoinsTheSceneOnItsDefaultLayer) {
    auto first = Entity::create();
    auto second = Entity::create();
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(first->getScene(), world.scene);
    EXPECT_EQ(first->layer.lock(), world.scene->defaultLayer);
    // New entities enter a layer's list at the front, so the later one leads.
    EXPECT_EQ(world.scene->defaultLayer->entities.front(), second);
    EXPECT_EQ(first->alpha, 1);
    EXPECT_EQ(first->viewportX2, 960);
    // Read as four rows of five, the ones at indexes 0, 6, 12 and 18 leave colours unchanged.
    // Later tests look at index 6 for brightness and 18 for alpha.
    EXPECT_EQ(first->colourAdjustMatrix, (std::vector<double>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_GE(first->randTicks, 0);
    EXPECT_LE(first->randTicks, 1000000);
}

TEST_F(EntityTest, UpdateRunsItsStepsInOrder) {
    auto e = LoggingEntity::make(log, "e");
    e->addPlugin(LogPlugin::make(log, "p"));
    e->dRotation = 2;
    world.scene->update();
    world.scene->update();
    // Init appears once, ahead of the first plugin run, and in both ticks the plugin comes before
    // the entity's own _update.
    EXPECT_EQ(log, (std::vector<std::string>{"e.init", "p", "e.update", "p", "e.update"}));
    EXPECT_EQ(e->internalTicks, 2);
    EXPECT_EQ(e->rotation, 4);
    // Two ticks of dRotation 2 take rotation to 2 and then 4; lastRotation keeps the value from
    // before the second step.
    EXPECT_EQ(e->lastRotation, 2);
}

TEST_F(EntityTest, AnEntityRemovedBeforeItsFirstTickNeverRuns) {
    auto e = LoggingEntity::make(log, "e");
    e->remove();
    world.scene->update();
    EXPECT_EQ(log, (std::vector<std::string>{"e.remove"}));
    // remove() runs its hook at once, and after the scene's next update the entity is gone from
    // the list.
    EXPECT_TRUE(world.scene->entities->allEntities->empty());
    EXPECT_EQ(e->getImage(), Entity::nullImage);
}

TEST_F(EntityTest, RemovalReachesChildrenAndPluginsOnce) {
    auto parent = LoggingEntity::make(log, "a");
    auto child = LoggingEntity::make(log, "b");
    parent->addChild(child);
    parent->addPlugin(LogPlugin::make(log, "p"));
    parent->remove();
    parent->remove();
    // The entity's own hook comes first, then its children, then its plugins. The second remove()
    // adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a.remove", "b.remove", "p.removed"}));
    EXPECT_EQ(parent->children, nullptr);
    // The child list is dropped on removal, but the plugin list is kept.
    EXPECT_EQ(parent->plugins.size(), 1u);
    log.clear();
    auto quiet = LoggingEntity::make(log, "q");
    quiet->addChild(LoggingEntity::make(log, "r"));
    // Passing false silences the hooks of the entity and of its child as well.
    quiet->remove(false);
    EXPECT_TRUE(log.empty());
}

TEST_F(EntityTest, PluginsMayComeAndGoDuringTheWalk) {
    auto e = Entity::create();
    auto leaving = LogPlugin::make(log, "leaving");
    leaving->once = [&e](LogPlugin& self) { e->plugins.remove(self.self<qor::plugins::Plugin>()); };
    e->addPlugin(leaving);
    e->addPlugin(LogPlugin::make(log, "next"));  // its turn is not lost to the one that left
    auto dropper = LogPlugin::make(log, "dropper");
    e->addPlugin(dropper);
    auto dropped = LogPlugin::make(log, "dropped");
    // Dropped sits later in the list than dropper, so it leaves before its turn and does not
    // appear in the log.
    dropper->once = [&](LogPlugin&) { e->plugins.remove(dropped); };
    e->addPlugin(dropped);
    auto adding = LogPlugin::make(log, "adding");
    // A plugin appended during the walk is reached in the same walk, so "added" closes the
    // expected list.
    adding->once = [&](LogPlugin&) { e->addPlugin(LogPlugin::make(log, "added")); };
    e->addPlugin(adding);
    e->update();
    EXPECT_EQ(log, (std::vector<std::string>{"leaving", "next", "dropper", "adding", "added"}));

    // The removal hooks walk the same way.
    log.clear();
    // After the first walk the list holds next, dropper, adding and added. The hook below takes
    // out next itself and adding, so dropper and added are still told of the removal but adding is
    // not.
    auto first = std::dynamic_pointer_cast<LogPlugin>(e->plugins.front());  // "next"
    first->whenRemoved = [&](LogPlugin& self) {
        e->plugins.remove(self.self<qor::plugins::Plugin>());
        e->plugins.remove(adding);
    };
    e->remove();
    EXPECT_EQ(log, (std::vector<std::string>{"next.removed", "dropper.removed", "added.removed"}));
}

TEST_F(EntityTest, SoftPauseRunsOnlyThePluginsThatIgnoreIt) {
    auto held = LoggingEntity::make(log, "held");
    held->addPlugin(LogPlugin::make(log, "soft", true));
    held->addPlugin(LogPlugin::make(log, "plain"));
    auto going = LoggingEntity::make(log, "going");
    going->updateDespitePaused = true;
    going->addPlugin(LogPlugin::make(log, "soft2", true));
    // A non-zero position makes a recorded last position visible: lastX would read 5 instead of 0.
    going->position->x = 5;
    world.scene->softPaused = true;
    world.scene->update();
    // "soft2" appears twice: once in a pass over the plugins that ignore the pause, ahead of any
    // entity's full update, and again within the full update that updateDespitePaused grants to
    // `going`. The held entity gets the first pass alone, without init, _update or a tick.
    EXPECT_EQ(log, (std::vector<std::string>{"soft", "soft2", "going.init", "soft2", "going.update"}));
    EXPECT_EQ(held->internalTicks, 0);
    EXPECT_EQ(going->lastX, 0) << "no last position while soft-paused";
}

TEST_F(EntityTest, AnEntitySeesItsOwnSceneAndItsPauseWhicheverSceneIsStepped) {
    auto e = Entity::create();
    const auto other = qor::game::Scene::create();
    // The machine's current scene is set in turn to the entity's own scene, a foreign one and
    // none; the answers must not change.
    for (const auto& stepped : {world.scene, other, std::shared_ptr<qor::game::Scene>()}) {
        qor::Machine::currentlyUpdatingScene = stepped;
        EXPECT_EQ(e->liveScene(), world.scene.get());
        world.scene->paused = true;
        EXPECT_TRUE(e->scenePaused());
        world.scene->paused = false;
        // Either flag alone counts as paused, so each is tested with the other one off.
        world.scene->softPaused = true;
        EXPECT_TRUE(e->scenePaused());
        world.scene->softPaused = false;
        EXPECT_FALSE(e->scenePaused());
    }
    // The current scene is set again so that the null below shows a removed entity does not fall
    // back on it.
    qor::Machine::currentlyUpdatingScene = world.scene;
    e->remove();
    e->scene.reset();
    EXPECT_EQ(e->liveScene(), nullptr) << "a removed entity whose scene is gone has none";
}

TEST_F(EntityTest, ChildrenFollowWhenGivenAnOffset) {
    auto parent = Entity::create();
    parent->position->setValues(100, 100);
    parent->scaleX = 2;
    auto following = Entity::create();
    auto loose = Entity::create();
    auto edge = Entity::create();
    parent->addChild(following, 10, 0);
    parent->addChild(loose);
    // With this x offset the child is not moved: it stays at 0 after the update, where a followed
    // offset would have carried it far to the left.
    parent->addChild(edge, -10000, 0);
    // addChild places the child at once without the scale, 100 + 10 = 110; the update then gives
    // 100 + 10 * 2 = 120.
    EXPECT_EQ(following->position->x, 110);
    EXPECT_EQ(loose->position->x, 0);
    world.scene->update();
    EXPECT_EQ(following->position->x, 120);  // the parent's scale applies from the first update
    EXPECT_EQ(loose->position->x, 0);
    EXPECT_EQ(edge->position->x, 0);
    parent->setIsScreenCoordinates(true);
    parent->updateDespitePaused = true;
    world.scene->update();
    // The child without an offset ignores its parent's position but still takes over both flags.
    EXPECT_TRUE(loose->getIsScreenCoordinates());
    EXPECT_TRUE(loose->updateDespitePaused);
}

TEST_F(EntityTest, AHandleOffsetCountsFromTheParentsCentre) {
    auto parent = Entity::create();
    parent->setImage(qor::flash::display::Image::create(100, 10));
    parent->setHandleX(-1);
    auto child = Entity::create();
    parent->addChild(child, 0, 0);
    // The image is 100 wide and a handle of -1 puts the parent's position on its left edge, so the
    // centre lies 50 to the right. The offset is 0, so the child lands on 50, once its own update
    // applies the flag set here.
    child->childOffsetUseHandle = true;
    child->update();
    EXPECT_EQ(child->position->x, 50);
}

TEST_F(EntityTest, RemovedChildrenLeaveAtTheParentsNextUpdate) {
    auto parent = Entity::create();
    auto a = Entity::create(), b = Entity::create();
    parent->addChild(a);
    parent->addChild(b);
    a->remove();
    // The removed child is still listed here, so code walking children between updates can meet
    // removed entities.
    ASSERT_EQ(parent->children->size(), 2u);
    parent->update();
    ASSERT_EQ(parent->children->size(), 1u);
    EXPECT_EQ(parent->children->front(), b);
}

TEST_F(EntityTest, WalkHierachyVisitsEachEntityOnceLastChildFirst) {
    auto root = Entity::create(), a = Entity::create(), b = Entity::create(), a1 = Entity::create();
    root->addChild(a);
    root->addChild(b);
    a->addChild(a1);
    b->addChild(root);  // a cycle
    std::vector<int> seen;
    root->walkHierachy([&](const std::shared_ptr<Entity>& e) { seen.push_back(e->id); });
    // A parent comes before its children, and b's branch comes before a's because the last child
    // is taken first. The link from b back to root adds no second visit.
    EXPECT_EQ(seen, (std::vector<int>{root->id, b->id, a->id, a1->id}));
    b->children = nullptr;  // the cycle would outlive the test
}

TEST_F(EntityTest, GlobalCoordinatesAddTheCameraForScreenEntities) {
    world.scene->view->camera->setValues(30, 40);
    auto e = Entity::create();
    e->position->setValues(1, 2);
    EXPECT_EQ(e->getGlobalX(), 1);
    e->setIsScreenCoordinates(true);
    // A screen entity's global position is its own plus the camera's: 1 + 30 = 31 and 2 + 40 = 42.
    // The setter works backwards, 100 - 30 = 70.
    EXPECT_EQ(e->getGlobalX(), 31);
    EXPECT_EQ(e->getGlobalY(), 42);
    e->setGlobalX(100);
    EXPECT_EQ(e->position->x, 70);
    e->remove();
    EXPECT_EQ(e->getGlobalX(), 70);
    EXPECT_EQ(e->getGlobalY(), 42);
}

TEST_F(EntityTest, LayersAndCollisionTypesAreJoinedAndLeft) {
    auto e = Entity::create();
    auto other = Entity::create();
    const auto gui = world.scene->getLayer("GUI");
    e->setLayerByName("GUI");
    other->setLayerByName("GUI");
    EXPECT_EQ(gui->entities.front(), other);
    e->setLayer(gui);  // same layer, not forced: nothing
    EXPECT_EQ(gui->entities.front(), other);
    e->setLayer(gui, true);
    EXPECT_EQ(gui->entities.front(), e);
    // List and display run in opposite directions: the front of the entity list matches the last
    // child of the container.
    EXPECT_EQ(gui->displayContainer->children.back(), e->transformedDisplayObject);
    // An unknown layer name is no no-op: the entity ends up with no layer and its sprite is
    // detached from its parent.
    e->setLayerByName("NoSuchLayer");
    EXPECT_EQ(e->layer.lock(), nullptr);
    EXPECT_EQ(e->transformedDisplayObject->parent.lock(), nullptr);

    auto a = qor::game::CollisionType::create(), b = qor::game::CollisionType::create();
    e->setCollisionType(a);
    // Setting a second type leaves the first, so an entity is listed under one type at a time.
    e->setCollisionType(b);
    EXPECT_TRUE(a->entities.empty());
    EXPECT_EQ(b->entities.front(), e);
    other->setCollisionType(b);
    EXPECT_EQ(b->entities.front(), other);
    other->remove();
    // The scene's update is what takes the removed entity out of its collision type.
    world.scene->update();
    EXPECT_EQ(b->entities.size(), 1u) << "clean-up leaves the type";
    e->setCollisionType(nullptr);
    EXPECT_TRUE(b->entities.empty());
}

TEST_F(EntityTest, CollisionTypesInteractOneWayByIdentity) {
    auto a = qor::game::CollisionType::create(), b = qor::game::CollisionType::create();
    // A type does not interact even with itself unless that is added.
    EXPECT_FALSE(a->interactsWith(a));
    a->addInteraction(b);
    EXPECT_TRUE(a->interactsWith(b));
    EXPECT_FALSE(b->interactsWith(a));
    EXPECT_FALSE(a->interactsWith(qor::game::CollisionType::create()));
}

class PreRenderTest : public EntityTest {
protected:
    std::shared_ptr<Entity> e = Entity::create();
    // Bound to the sprite that e holds, so e must be declared first and must keep the same sprite
    // during the test.
    qor::flash::display::Sprite& drawn = *e->transformedDisplayObject;
    void SetUp() override {
        e->setImage(qor::flash::display::Image::create(8, 8));
        // Stands in for a first update; with a tick count of 0, preRender() would hide the sprite
        // and fill nothing.
        e->internalTicks = 1;
    }
};

TEST_F(PreRenderTest, FillsTheDrawnSprite) {
    e->position->setValues(10, 20);
    e->renderOffsetX = 1;
    world.scene->screenShakeY = 2;
    e->rotation = 30;
    e->scaleX = 2;
    e->additive = true;
    e->tintr = 1.5;
    e->tintg = 0.5;
    e->tintb = -0.2;
    e->setAlpha(0.5);
    e->preRender();
    EXPECT_EQ(drawn.image, e->getImage());
    // The render offset gives 10 + 1 = 11 and the screen shake 20 + 2 = 22; the entity's own
    // position is the base of both.
    EXPECT_EQ(drawn.x, 11);
    EXPECT_EQ(drawn.y, 22);
    EXPECT_EQ(drawn.rotation, 30);
    EXPECT_EQ(drawn.scaleX, 2);
    EXPECT_TRUE(drawn.additive);
    EXPECT_EQ(drawn.alpha, 0.5);
    EXPECT_EQ(drawn.normalWidth, 8);
    // Tints are clamped in the entity's own fields, 1.5 to 1 and -0.2 to 0. Without that the
    // packed colour would wrap.
    EXPECT_EQ(e->tintr, 1);
    EXPECT_EQ(e->tintb, 0);
    // Red sits in the lowest byte: blue 0 gives 00, green 0.5 gives 7F and red 1 gives FF.
    EXPECT_EQ(drawn.color, 0x007FFFu);
    EXPECT_FALSE(drawn.hidden);
}

TEST_F(PreRenderTest, HiddenTransparentNewAndSkippedEntitiesAreNotFilled) {
    e->internalTicks = 0;
    e->preRender();
    EXPECT_TRUE(drawn.hidden) << "not drawn before its first update";
    e->internalTicks = 1;
    e->setAlpha(0);
    drawn.hidden = false;
    // A marker value: it survives because a transparent entity is hidden before its sprite is
    // filled.
    drawn.x = -5;
    e->preRender();
    EXPECT_TRUE(drawn.hidden);
    EXPECT_EQ(drawn.x, -5);
    e->setAlpha(1);
    // Counts down by one for each preRender(), so three calls skip and the fourth draws again.
    e->skipRender = 3;
    for (int frame = 0; frame < 3; ++frame) {
        e->preRender();
        EXPECT_TRUE(drawn.skipRender) << frame;
    }
    e->preRender();
    EXPECT_FALSE(drawn.skipRender);
    EXPECT_FALSE(drawn.hidden);
}

TEST_F(PreRenderTest, AParentsViewportClipsItsChildren) {
    auto parent = Entity::create();
    parent->viewportX1 = 100;
    parent->viewportY1 = 50;
    parent->viewportX2 = 500;
    parent->viewportY2 = 400;
    parent->addChild(e);
    auto grandchild = Entity::create();
    grandchild->setImage(qor::flash::display::Image::create(8, 8));
    grandchild->internalTicks = 1;
    e->addChild(grandchild);
    e->preRender();
    grandchild->preRender();
    EXPECT_EQ(drawn.viewportX1, 100);
    EXPECT_EQ(drawn.viewportY2, 400);
    // The clip reaches one level down. The grandchild gets the default 0 to 960 of its direct
    // parent e, whose own fields are not changed by the clip that e received.
    EXPECT_EQ(grandchild->transformedDisplayObject->viewportX1, 0);
    EXPECT_EQ(grandchild->transformedDisplayObject->viewportX2, 960);
}

TEST_F(EntityTest, ColourConversionsAndTints) {
    auto e = Entity::create();
    // Red and blue swap places while alpha and green stay, so applying the swap twice returns the
    // original.
    EXPECT_EQ(e->transformARGBtoABGR(0x80112233u), 0x80332211u);
    EXPECT_EQ(e->transformABGRtoARGB(e->transformARGBtoABGR(0x80112233u)), 0x80112233u);
    EXPECT_EQ(e->composeARGB(1, 1, 0.5, 0), 0xFFFF7F00u);
    EXPECT_EQ(e->composeABGR(1, 1, 0.5, 0), 0xFF007FFFu);
    // 1.5 * 255 is cut to 382, which is 0x17E, and the low byte 7E remains.
    EXPECT_EQ(e->composeARGB(1, 1.5, 0, 0), 0xFF7E0000u) << "out of range wraps";
    EXPECT_EQ(e->argbToString(0xFF102030u), " A:255 R:16 G:32 B:48");
    EXPECT_EQ(e->abgrToString(0xFF102030u), " A:255 B:16 G:32 R:48");
    EXPECT_EQ(e->argbToString(0), " A:0 R:0 G:0 B:0");
    e->tintARGB(0x80FF0000u);
    EXPECT_NEAR(e->alpha, 128 / 255.0, 1e-12);
    EXPECT_EQ(e->tintr, 1);
    EXPECT_EQ(e->tintg, 0);
    e->tintABGR(0xFF0000FFu);
    EXPECT_EQ(e->tintr, 1);
    EXPECT_EQ(e->tintb, 0);
    e->tintARGB(0x00FFFFFFu);
    EXPECT_EQ(e->alpha, 0);
}

TEST_F(EntityTest, AlphaBrightnessAndSelection) {
    auto e = Entity::create();
    EXPECT_EQ(e->setAlpha(1.7), 1);
    EXPECT_EQ(e->setAlpha(-3), 0);
    // Alpha is clamped to 0 to 1, and the clamped value is both returned and mirrored in the
    // matrix.
    EXPECT_EQ(e->colourAdjustMatrix[18], 0);
    auto child = Entity::create(), grandchild = Entity::create();
    e->addChild(child);
    child->addChild(grandchild);
    e->setAlphaRec(0.5);
    EXPECT_EQ(grandchild->alpha, 0.5);
    // Brightness, unlike alpha, may exceed 1.
    EXPECT_EQ(e->setBrightness(3), 3);
    EXPECT_EQ(e->colourAdjustMatrix[6], 3);
    e->setSelected(true);
    EXPECT_NEAR(e->colourAdjustMatrix[6], 0.9, 1e-12);
    e->setSelected(false);
    // Deselecting restores the earlier brightness from the dimmed 0.9, up to rounding.
    EXPECT_NEAR(e->colourAdjustMatrix[6], 3, 1e-12);
    EXPECT_FALSE(e->selected);
}

TEST_F(EntityTest, CopiesAndClonesTakePlacementButNotPlugins) {
    auto source = LoggingEntity::make(log, "s");
    source->position->setValues(5, 6);
    source->scaleX = 2;
    source->rotation = 45;
    source->setAlpha(0.25);
    source->setBrightness(0.5);
    source->setIsScreenCoordinates(true);
    source->dx = 3;
    source->setLayerByName("GUI");
    source->addPlugin(LogPlugin::make(log, "p"));
    auto copy = Entity::create();
    copy->copy(*source);
    // Changing the source afterwards shows that the coordinates were copied and the position
    // object is not shared.
    source->position->x = 99;
    EXPECT_EQ(copy->position->x, 5);
    EXPECT_EQ(copy->scaleX, 2);
    EXPECT_EQ(copy->alpha, 0.25);
    EXPECT_EQ(copy->brightness, 0.5);
    EXPECT_TRUE(copy->getIsScreenCoordinates());
    EXPECT_EQ(copy->dx, 3);
    EXPECT_TRUE(copy->plugins.empty());
    EXPECT_EQ(copy->layer.lock(), world.scene->getLayer("GUI")) << "the field only";
    // The copy names GUI as its layer yet is still listed in the default layer, so copying does
    // not move it between lists.
    EXPECT_EQ(world.scene->defaultLayer->entities.front(), copy);

    auto clone = Entity::create();
    clone = clone->cloneThis();
    EXPECT_EQ(clone->getScene(), world.scene);
    EXPECT_TRUE(clone->getExtraData().isArray());
    EXPECT_EQ(clone->setExtraData(core::Dynamic(7)).asInt(), 7);
}

TEST_F(EntityTest, TheEditorTickRunsPluginsOnly) {
    auto e = LoggingEntity::make(log, "e");
    e->addPlugin(LogPlugin::make(log, "p"));
    e->dRotation = 5;
    e->editorUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"p"}));
    // The editor tick is counted, but init, _update and the rotation step are left out.
    EXPECT_EQ(e->internalTicks, 1);
    EXPECT_EQ(e->rotation, 0);
}

TEST_F(EntityTest, Random1SpansMinusOneToOne) {
    // A draw u becomes 2u - 1, so 0, 1 and 0.5 give -1, 1 and 0. The reset afterwards keeps the
    // script from reaching later tests.
    core::PlainRandom::script({0.0, 1.0, 0.5});
    EXPECT_EQ(Entity::Random1(), -1);
    EXPECT_EQ(Entity::Random1(), 1);
    EXPECT_EQ(Entity::Random1(), 0);
    core::PlainRandom::reset();
}

TEST_F(EntityTest, TheHelperFollowsTheLastAskingEntity) {
    auto a = Entity::create(), b = Entity::create();
    auto helper = a->getHelper();
    EXPECT_EQ(b->getHelper(), helper);
    // Both entities get the same helper, and asking for it re-targets it. A helper kept across
    // another entity's getHelper() call therefore points to that other entity.
    EXPECT_EQ(helper->entity.lock(), b);
}

}  // namespace
