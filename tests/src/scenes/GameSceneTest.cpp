// The game scenes' shared base: the world it holds, its saving indicator, queued dialogs
// opened once no panel is open, and sprite sheets reloaded and listed by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/WorldData.h"
#include "core/Trace.h"
#include "dialog/DialogContainer.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/templates/SavingIndicator.h"
#include "scenes/DialogScene.h"
#include "scenes/GameScene.h"
#include "src/support/RunningWorld.h"

using scenes::GameScene;

namespace {

// Members initialise in declaration order, so the world is built before the scene that must hold
// it. currentlyUpdatingScene is static and outlives a test, so SetUp points it at this test's
// scene and TearDown clears it.
class GameScenes : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world = [] {
        base::WorldData::loadDone = true;
        return support::runningWorld();
    }();
    std::shared_ptr<GameScene> scene = GameScene::create();
    void SetUp() override { qor::Machine::currentlyUpdatingScene = scene; }
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }

    // Puts a collection of just these sheets, in the given order, in the static slot. The loaded
    // flag is set by hand, so no picture is decoded. TearDown leaves the collection there, so a
    // test that needs other sheets must set its own.
    void sheets(std::initializer_list<std::pair<const char*, bool>> named) {
        auto collection = qor::resource::SpriteSheetCollection::createWith({});
        for (const auto& [name, loaded] : named) {
            auto sheet = qor::resource::SpriteSheet::create();
            sheet->name = name;
            sheet->loaded = loaded;
            collection->sheets.push_back(sheet);
        }
        qor::resource::SpriteSheetCollection::ssc = collection;
    }
};

}  // namespace

TEST_F(GameScenes, HoldsTheWorldAndOneSavingIndicator) {
    EXPECT_EQ(scene->worldData, world);
    scene->initialise();
    ASSERT_TRUE(scene->savingIndicator);
    EXPECT_EQ(scene->entities->every<qor::templates::SavingIndicator>()->size(), 1u);
}

TEST_F(GameScenes, OpensAQueuedDialogOnceNoPanelIsOpen) {
    scene->_update();
    EXPECT_FALSE(scene->hasDialogScene()) << "nothing queued";

    // The counter is set by hand to test the wait after a panel closes at its edge: the layer is
    // pushed and popped around tick 10, the dialog still waits at 14 and opens at 15.
    scene->ticks = 10;
    scene->guiLayerPush();
    // Named again after the update above, so both requests below are made with this scene as the
    // updating one.
    qor::Machine::currentlyUpdatingScene = scene;
    scenes::DialogScene::create(3, "dialog_test.dat");
    scenes::DialogScene::create(4, "dialog_test.dat");
    EXPECT_EQ(scenes::DialogScene::creationQueue.size(), 2u) << "a prompt holds the input";
    scene->_update();
    EXPECT_FALSE(scene->hasDialogScene()) << "a panel is open";
    scene->guiLayerPop();
    scene->ticks = 14;
    scene->_update();
    EXPECT_FALSE(scene->hasDialogScene()) << "the panel closed too lately";
    scene->ticks = 15;
    scene->_update();
    ASSERT_TRUE(scene->hasDialogScene());
    const auto& open = *scene->entities->every<dialog::DialogContainer>();
    ASSERT_EQ(open.size(), 1u);
    // The queue is first in, first out: dialog 3 was asked for first and opens, while 4 stays for
    // a later tick.
    EXPECT_EQ(std::static_pointer_cast<dialog::DialogContainer>(open[0])->dialogNumber, 3);
    EXPECT_EQ(scenes::DialogScene::creationQueue.size(), 1u) << "one per tick";
}

TEST_F(GameScenes, ReloadsAndListsSheetsByName) {
    sheets({{"battlespecific1", false}, {"galaxy", true}, {"battlespecific2", true}});
    EXPECT_EQ(scene->getSpriteSheetText(), (std::vector<std::string>{"galaxy,0", "battlespecific2,0"}))
        << "loaded sheets only";

    // Capturing starts before the call so that no message is missed, and the prefix filter drops
    // unrelated ones. The name is matched by its beginning: galaxy is left out, and
    // battlespecific2 is preloaded although already loaded.
    core::TraceCapture traces;
    scene->preload("battlespecific");
    std::vector<std::string> preloaded;
    for (const auto& m : traces.messages())
        if (m.rfind("preloading: ", 0) == 0) preloaded.push_back(m);
    EXPECT_EQ(preloaded, (std::vector<std::string>{"preloading: battlespecific1", "preloading: battlespecific2"}));
}

// The sheets a game screen decodes ahead hold the captain's face in the corner, whether the face
// moves (frames, as the campaign captain's) or is one picture, and asking for it names no
// picture missing.
TEST_F(GameScenes, TheHudsSheetsHoldTheCaptainsFaceMovingOrStill) {
    // The sheets come from the game's own data folder here, so the folder is set before the
    // collection is created.
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    qor::resource::SpriteSheetCollection::create();
    const struct {
        const char* face;
        const char* sheet;
    } cases[] = {{"derader", "portraits"}, {"portrait0017", "portrait0017"}};
    for (const auto& c : cases) {
        world->player->portraitName = c.face;
        GameScene::Sheets ahead;
        // Only addHudSheets runs under the capture, so a "Missing picture" line in the log can
        // come from nothing else.
        testing::internal::CaptureStderr();
        GameScene::addHudSheets(ahead);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::any_of(ahead.begin(), ahead.end(), [&](const auto& s) { return s->name == c.sheet; }))
            << c.face;
        EXPECT_EQ(log.find("Missing picture"), std::string::npos) << log;
    }
    platform::Files::reset();
}
