// The first scene: which sheets stay resident, when the sounds load, one sheet every fifth
// tick from tick 105, the load bar's clip, and the hand-over to the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/WorldData.h"
#include "init/DownloadableLoader.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/game/Scene.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "support/DataFolder.h"
#include "support/HeadlessPlatform.h"

using init::DownloadableLoader;

namespace {

class LoaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        DownloadableLoader::makeMenu = nullptr;
        qor::Machine::reset();
        platform::Files::reset();
    }
    // A loader on a machine whose hand-over pushes a plain scene, noting the tick.
    std::shared_ptr<DownloadableLoader> start() {
        machine = qor::Machine::create(960, 600);
        DownloadableLoader::makeMenu = [this] {
            handedOverAt = loader->ticks;
            ++handOvers;
            return qor::game::Scene::create();
        };
        loader = DownloadableLoader::create();
        machine->pushScene(loader);
        return loader;
    }
    void tickLoader(int n) {
        for (int i = 0; i < n; ++i) loader->update();
    }

    support::HeadlessPlatform platform{960, 600};
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<DownloadableLoader> loader;
    int handedOverAt = 0;
    int handOvers = 0;
};

TEST_F(LoaderTest, ASheetIsResidentWhenItsNameHoldsNoDigitAndNamesNoBacking) {
    const struct {
        const char* name;
        bool resident;
    } cases[] = {{"battle", true},        {"galaxy", true},          {"portrait-frame", true},
                 {"portraitba", true},    {"shipicons", true},       {"battle0001", false},
                 {"portrait0044", false}, {"asteroid_backing", false}, {"galaxy0", false},
                 {"sky9", false},         {"hexbacking", false}};
    DownloadableLoader loader;
    for (const auto& c : cases) EXPECT_EQ(loader.keepInMemory(c.name), c.resident) << c.name;
}

TEST_F(LoaderTest, WithoutResidentSheetsTheMenuComesInTick105AndTheBarNeverShows) {
    support::DataFolder data;
    start();
    tickLoader(104);
    EXPECT_EQ(handOvers, 0);
    EXPECT_LE(loader->loadbar->viewportX2, loader->loadbar->position->x - loader->loadbar->getWidth() / 2 + 1);
    tickLoader(1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(handedOverAt, 105);
    EXPECT_TRUE(base::WorldData::loadDone);
}

TEST_F(LoaderTest, TheGameSheetsLoadOneEveryFifthTickThenTheMenuComes) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    start();
    int resident = 0;
    for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets) {
        EXPECT_EQ(sheet->keepInMemory, loader->keepInMemory(sheet->name)) << sheet->name;
        resident += sheet->keepInMemory ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(loader->spriteSheetsToLoad.size()), resident);
    EXPECT_GT(resident, 0);
    tickLoader(79);
    EXPECT_TRUE(qor::audio::GameSound::allSoundsHash.empty());
    tickLoader(1);
    EXPECT_EQ(qor::audio::GameSound::allSoundsHash.size(), DownloadableLoader::soundNames().size());
    tickLoader(25);
    EXPECT_EQ(loader->loadProgress, 1) << "tick 105";
    tickLoader(5 * (resident - 1));
    EXPECT_EQ(loader->loadProgress, resident);
    EXPECT_EQ(handOvers, 0);
    tickLoader(5);
    EXPECT_EQ(handedOverAt, 105 + 5 * resident);
    tickLoader(20);
    EXPECT_EQ(handOvers, 1) << "once";
    EXPECT_EQ(qor::audio::GameSound::allSoundsHash.size(), DownloadableLoader::soundNames().size()) << "sounds once";
}

TEST_F(LoaderTest, TheBarShowsItsShareOfTwentyFiveSheetsFromItsLeftEnd) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    start();
    const auto& bar = *loader->loadbar;
    bar.position->x = 480;
    const double w = 500;
    loader->loadbar->scaleX = w / std::max(1.0, bar.getWidth());
    const double left = 480 - w / 2;
    const struct {
        int sheets;
        double shown;
    } cases[] = {{0, 0}, {12, 0.48}, {25, 1}, {30, 1.2}};
    for (const auto& c : cases) {
        loader->loadProgress = c.sheets;
        tickLoader(1);
        EXPECT_NEAR(bar.viewportX2, left + w * c.shown, 1.0) << c.sheets;
    }
}

TEST_F(LoaderTest, TheBackdropFillsTheWidthAndLiftsAboveTheCentre) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    start();
    const auto& backing = *loader->backing;
    EXPECT_DOUBLE_EQ(backing.scaleX, 1.2);
    EXPECT_DOUBLE_EQ(backing.scaleY, 1.2);
    EXPECT_DOUBLE_EQ(backing.position->y, 320 - 0.1 * backing.getHeight());
    const auto& frame = *loader->loadbarBacking;
    EXPECT_DOUBLE_EQ(frame.position->y, 597 - frame.getHeight() / 2);
    EXPECT_DOUBLE_EQ(loader->loadbar->scaleX, 1.2);
}

}  // namespace
