/*
 * Checks a scene by itself, with no machine stepping it: its layers, ids, updates, input gating,
 * screen shake and wait for streaming images. The fixture supplies a scene that is already
 * current, so an entity made in a test joins it, and the test calls update() or preRender()
 * directly, one call being one tick. The random generator and the current scene are shared state
 * that the tests script or change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/PlainRandom.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"

using qor::Machine;
using qor::game::Entity;
using qor::game::Scene;

namespace {

class SceneTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    // A reference rather than a copy, so no second owner keeps the scene alive when world lets it
    // go. It must be declared after world, which it is bound to.
    std::shared_ptr<Scene>& scene = world.scene;
};

TEST_F(SceneTest, HasTheConfiguredLayersInDrawingOrder) {
    ASSERT_EQ(scene->layers.size(), 34u);
    EXPECT_EQ(scene->defaultLayer, scene->getLayer("BeforePlayer"));
    EXPECT_EQ(scene->getLayer("NoSuchLayer"), nullptr);
    const auto& containers = scene->view->contents->children;
    ASSERT_EQ(containers.size(), 34u);
    for (std::size_t i = 0; i < containers.size(); ++i)
        EXPECT_EQ(containers[i], scene->getLayer(qor::Config::zOrder[i])->displayContainer) << i;
    // With 34 layers the indices run from 0 to 33, so these two are the ends of the order.
    EXPECT_EQ(scene->entities->getLayerIndex(scene->getLayer("Loading")), 0);
    EXPECT_EQ(scene->entities->getLayerIndex(scene->getLayer("Base")), 33);
    EXPECT_EQ(scene->view->scene.lock(), scene);
}

TEST_F(SceneTest, IdsCountScenesFromOne) {
    // The fixture's own scene takes number 1, because the engine was reset just before it was
    // made.
    EXPECT_EQ(scene->id, 1);
    EXPECT_EQ(Scene::create()->id, 2);
    EXPECT_EQ(Scene::create()->id, 3);
}

// Makes an entity for itself while another scene is current, then puts that scene back. build()
// needs a shared_ptr to own the object already, since self() hands one out, so it cannot move into
// the constructor.
class BuildingScene : public Scene {
public:
    std::shared_ptr<Entity> madeInConstruction;
    void build() {
        construct();
        const auto remembered = Machine::currentlyUpdatingScene;
        Machine::currentlyUpdatingScene = self<Scene>();
        madeInConstruction = Entity::create();
        Machine::currentlyUpdatingScene = remembered;
    }
};

TEST_F(SceneTest, ConstructionRestoresTheSceneBeingUpdated) {
    auto other = Scene::create();
    EXPECT_EQ(Machine::currentlyUpdatingScene, scene);
    auto building = std::make_shared<BuildingScene>();
    building->build();
    EXPECT_EQ(building->madeInConstruction->getScene(), building);
    EXPECT_EQ(Machine::currentlyUpdatingScene, scene);
}

TEST_F(SceneTest, APausedSceneStandsStillButStillClaimsNewEntities) {
    auto e = Entity::create();
    scene->update();
    EXPECT_EQ(e->internalTicks, 1);
    scene->paused = true;
    // Cleared so that the check below can tell that update() sets it again even while paused.
    Machine::currentlyUpdatingScene = nullptr;
    scene->update();
    EXPECT_EQ(Machine::currentlyUpdatingScene, scene);
    EXPECT_EQ(scene->ticks, 1);
    EXPECT_EQ(e->internalTicks, 1);
    // An arbitrary marker: it survives only if preRender() leaves the object alone.
    e->transformedDisplayObject->x = -77;
    scene->preRender();
    EXPECT_EQ(e->transformedDisplayObject->x, -77) << "no pre-render while paused";
}

TEST_F(SceneTest, DeferredEntityUpdatesLeaveEntitiesAndCleanUpAlone) {
    auto e = Entity::create();
    auto gone = Entity::create();
    // Removal does not take the entity off the list at once. The clean-up comes with the entity
    // updates, which are deferred here, so both are still counted.
    gone->remove();
    scene->deferEntityUpdate = true;
    scene->update();
    EXPECT_EQ(scene->ticks, 1);
    EXPECT_EQ(e->internalTicks, 0);
    EXPECT_EQ(scene->entities->allEntities->size(), 2u);
}

TEST_F(SceneTest, InterfaceLayersGateInputForFiveTicks) {
    auto before = Entity::create();
    // These ticks show that the gate counts from the push. Counted from the scene's start, five
    // ticks would already be over.
    for (int i = 0; i < 10; ++i) scene->update();
    scene->guiLayerPush();
    auto after = Entity::create();
    EXPECT_EQ(before->guiLayerNumber, 0);
    EXPECT_EQ(after->guiLayerNumber, 1);
    for (int t = 0; t < 5; ++t) {
        EXPECT_FALSE(scene->guiLayerOK(1)) << t;
        scene->update();
    }
    EXPECT_TRUE(scene->guiLayerOK(1));
    EXPECT_FALSE(scene->guiLayerOK(0));
}

TEST_F(SceneTest, APopWithoutAPushKeepsTheLayerNumberAtZero) {
    scene->guiLayerPop();
    EXPECT_EQ(scene->getLayerNumber(), 0);
    scene->guiLayerPush();
    scene->guiLayerPop();
    scene->guiLayerPop();
    EXPECT_EQ(scene->getLayerNumber(), 0);
}

TEST_F(SceneTest, AShakeDrawsNewOffsetsEveryFourTicksWhileItShrinks) {
    // Fixed random values make each offset (1 − 0.5) times the magnitude.
    core::PlainRandom::script(std::vector<double>(40, 1.0));
    scene->doScreenShake(10);
    scene->doScreenShake(5);  // a weaker shake changes nothing
    EXPECT_EQ(scene->screenShake, 30);
    EXPECT_EQ(scene->screenShakeMagnitude, 10);
    std::vector<double> offsets;
    // The counter falls from 30 and an offset is drawn when it is a multiple of 4: at 28, 24 and
    // so on down to 0, eight draws in all. Each draw shrinks the magnitude by a tenth afterwards,
    // so the first uses 10, the second 9, and about 4.3 is left.
    for (int t = 0; t < 31; ++t) {
        scene->update();
        offsets.push_back(scene->screenShakeX);
    }
    EXPECT_EQ(offsets[0], 0);      // counter 29
    EXPECT_EQ(offsets[1], 5);      // counter 28: (1 − 0.5) × 10
    EXPECT_EQ(offsets[4], 5);      // held until counter 24
    EXPECT_EQ(offsets[5], 4.5);    // (1 − 0.5) × 9
    EXPECT_GT(offsets[29], 0);     // counter 0 draws once more
    EXPECT_EQ(offsets[30], 0);     // one tick after the last draw
    EXPECT_NEAR(scene->screenShakeMagnitude, 10 * std::pow(0.9, 8), 1e-9);
    scene->doScreenShake(20);
    EXPECT_EQ(scene->screenShake, 30);
    EXPECT_EQ(scene->screenShakeMagnitude, 20);
    core::PlainRandom::reset();
}

TEST_F(SceneTest, FinishInitialiseWithoutStreamingImages) {
    Entity::create()->setImage(qor::flash::display::Image::create());
    scene->finishInitialise();
    EXPECT_TRUE(scene->initialised);
    EXPECT_FALSE(scene->streaming);
}

TEST_F(SceneTest, AStreamingImageHoldsTheSceneAndItsCloneCompletesIt) {
    // The sizes differ so that the width tells whose pixels the image holds.
    auto image = qor::flash::display::Image::create(2, 2);
    auto clone = qor::flash::display::Image::create(4, 4);
    image->streaming = true;
    image->streamingClone = clone;
    Entity::create()->setImage(image);
    scene->finishInitialise();
    // The image is already complete, but the scene's flag stays up; the machine clears it in a
    // later tick.
    EXPECT_TRUE(scene->streaming);
    EXPECT_EQ(image->native->width(), 4) << "the finished clone's pixels are copied";
    EXPECT_FALSE(image->streaming);
    EXPECT_FALSE(scene->anyStreaming());
}

}  // namespace
