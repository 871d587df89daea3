// The first scene: which sheets stay resident, when the sounds load, one sheet every fifth
// tick from tick 105, the load bar's clip, and the hand-over to the menu, also in the
// program's own start-up, where everything the loader loads is in by the hand-over tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "base/WorldData.h"
#include "battle/ShipPictures.h"
#include "init/DownloadableLoader.h"
#include "scenes/Loader.h"
#include "init/Main.h"
#include "menu/MainMenu.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/LaunchOptions.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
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

TEST_F(LoaderTest, TheResidentSheetsAreTheNamedOnesNotAnyNameWithoutDigits) {
    const struct {
        const char* name;
        bool resident;
    } cases[] = {{"interface", true},   {"icons", true},        {"particles", true},       {"portraits", true},
                 {"portrait-frame", true}, {"galaxy", true},     {"battle", true},          {"battlespecific", true},
                 {"campaign", false},   {"hardgrovep", false},  {"mainmenu", false},       {"portraitba", false},
                 {"shipicons", false},  {"battle0001", false},  {"asteroid_backing", false}, {"Interface", false}};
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
    // Of a kept sheet cut into pages (the interface) only the first page is kept and queued.
    int resident = 0, laterPages = 0;
    for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets) {
        EXPECT_EQ(sheet->keepInMemory, loader->keepInMemory(sheet->name) && sheet->page == 0) << sheet->file;
        resident += sheet->keepInMemory ? 1 : 0;
        laterPages += sheet->name == "interface" && sheet->page > 0 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(loader->spriteSheetsToLoad.size()), resident);
    EXPECT_EQ(resident, 7) << "one for each named sheet that has a table";
    EXPECT_GT(laterPages, 1);
    tickLoader(79);
    EXPECT_TRUE(qor::audio::GameSound::allSoundsHash.empty());
    tickLoader(1);
    EXPECT_EQ(qor::audio::GameSound::allSoundsHash.size(), scenes::Loader::soundNames().size());
    tickLoader(25);
    EXPECT_EQ(loader->loadProgress, 1) << "tick 105";
    tickLoader(5 * (resident - 1));
    EXPECT_EQ(loader->loadProgress, resident);
    EXPECT_EQ(handOvers, 0);
    tickLoader(5);
    EXPECT_EQ(handedOverAt, 105 + 5 * resident);
    tickLoader(20);
    EXPECT_EQ(handOvers, 1) << "once";
    EXPECT_EQ(qor::audio::GameSound::allSoundsHash.size(), scenes::Loader::soundNames().size()) << "sounds once";
}

// The tables read and the loader's own pictures set decoding before the window opens are the
// loader's, unless another collection has come since: then it reads the tables anew.
TEST_F(LoaderTest, TheTablesAndPicturesStartedBeforeTheWindowAreTakenByTheLoader) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    for (const bool another : {false, true}) {
        DownloadableLoader::startEarly();
        const auto early = qor::resource::SpriteSheetCollection::ssc;
        ASSERT_TRUE(early);
        const auto backdrop = qor::resource::Resources::getImage("menu0001.png");
        const auto page = backdrop ? backdrop->spriteSheet.lock() : nullptr;
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->decoding()) << "the backdrop is started before the loader is made";
        if (another) qor::resource::SpriteSheetCollection::createWith({"interface"});
        const auto since = qor::resource::SpriteSheetCollection::ssc;
        start();
        const auto taken = qor::resource::SpriteSheetCollection::ssc;
        if (another) {
            EXPECT_NE(taken, early);
            EXPECT_NE(taken, since) << "the tables read anew";
        } else {
            EXPECT_EQ(taken, early);
        }
        EXPECT_TRUE(loader->backing->getImage()->spriteSheet.lock()->ready());
        qor::Machine::reset();
    }
}

// The workers start on the resident sheets and on the pages the main menu will draw when the
// loader is set up, not at the hand-over.
TEST_F(LoaderTest, TheMenusPagesAreDecodedFromTheLoadersSetUp) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    machine = qor::Machine::create(960, 600);
    loader = DownloadableLoader::create();
    machine->pushScene(loader);
    auto pages = ::menu::MainMenu::sheetsBeforeSetUp();
    ASSERT_GT(pages.size(), 10u);
    pages.insert(pages.end(), loader->spriteSheetsToLoad.begin(), loader->spriteSheetsToLoad.end());
    for (const auto& page : pages) EXPECT_TRUE(page->decoding() || page->ready()) << page->imagePath();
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

// The program's own start-up, headless on the game's data with seed 1, for long enough
// that the loader hands over and the menu runs (the game's data has fewer than ten resident
// sheets; the run has room for 60). Its save folder and the menu it was handed are let go afterwards.
constexpr int START_UP_TICKS = DownloadableLoader::FIRST_SHEET_TICK + DownloadableLoader::SHEET_INTERVAL * 62;

int runStartUp(const char* saveFolder) {
    const auto saves = std::filesystem::temp_directory_path() / saveFolder;
    platform::LaunchOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
    options.saveDir = saves.string();
    options.ticks = START_UP_TICKS;
    const int status = init::Main::run(options);
    DownloadableLoader::makeMenu = nullptr;
    std::filesystem::remove_all(saves);
    return status;
}

// The program's own start-up on the game's data: the hand-over comes in the tick the
// loader's timeline gives for the resident sheets (never later), every one of them has its
// pixels by then, the sounds are registered and the world is built, and the main menu runs
// as soon as the loader has faded out.
TEST(LoaderStartUp, EverythingIsLoadedByTheHandOverTickAndTheMenuRunsOnceTheLoaderHasFaded) {
    std::shared_ptr<DownloadableLoader> first;
    std::shared_ptr<::menu::MainMenu> menu;
    int resident = 0, loaded = 0, handedOverAt = 0;
    init::Main::firstScene = [&first] { return first = DownloadableLoader::create(); };
    DownloadableLoader::makeMenu = [&] {
        handedOverAt = first->ticks;
        for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets) {
            if (!sheet->keepInMemory) continue;
            ++resident;
            if (sheet->loaded && sheet->native) ++loaded;
            else ADD_FAILURE() << sheet->name << " is not loaded at the hand-over";
        }
        for (const auto& name : scenes::Loader::soundNames())
            EXPECT_TRUE(qor::audio::GameSound::allSoundsHash.contains(qor::audio::GameSound::modifyPath(name))) << name;
        EXPECT_TRUE(base::WorldData::_singleton) << "the world is built";
        return menu = ::menu::MainMenu::create();
    };
    ASSERT_EQ(runStartUp("vellumar-loader-start-up"), 0);

    ASSERT_TRUE(menu) << "the menu never came";
    ASSERT_GT(resident, 0);
    EXPECT_EQ(loaded, resident);
    // Sheets load in the ticks after FIRST_SHEET_TICK, one every SHEET_INTERVAL; the hand-over
    // takes the next such tick.
    EXPECT_EQ(handedOverAt, DownloadableLoader::FIRST_SHEET_TICK + DownloadableLoader::SHEET_INTERVAL * (resident + 1));
    EXPECT_EQ(first->loadProgress, resident);
    // The loader fades out for the menu's fade-out time, no scene updated meanwhile; the
    // menu runs from the tick that ends the fade.
    const int menuFirstTick = handedOverAt + menu->fadeOutTime();
    EXPECT_EQ(menu->ticks, START_UP_TICKS - menuFirstTick + 1);
    EXPECT_EQ(first->ticks, handedOverAt) << "the loader runs no more";
}

// The menu is set up under the full load bar: when the loader starts to fade, the menu's
// demonstration battle has its pictures, the scene change keeps them, and the menu's own
// ticks decode no picture.
TEST(LoaderStartUp, TheMenusBattleIsSetUpUnderTheLoadBarAndItsTicksDecodeNoPicture) {
    std::shared_ptr<::menu::MainMenu> menu;
    std::set<std::string> decodedWhileTheLoaderShows;
    std::vector<std::string> shownButNotDecoded, shownButNotKnownAhead;
    bool looked = false, seenSetUpUnderTheLoader = false;
    init::Main::firstScene = [] { return DownloadableLoader::create(); };
    DownloadableLoader::makeMenu = [&menu] { return menu = ::menu::MainMenu::create(); };
    const auto decoded = [] {
        std::set<std::string> names;
        for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets)
            if (sheet->native) names.insert(sheet->imagePath());
        return names;
    };
    platform::Lib::setTickHook([&](int) {
        // The first timer event after the hand-over: the loader has just begun to fade.
        if (!menu || looked) return;
        looked = true;
        seenSetUpUnderTheLoader = menu->initialised && menu->ticks == 0;
        decodedWhileTheLoaderShows = decoded();
        // The loader starts the menu's pages before the menu exists: all but its ships'.
        auto known = ::menu::MainMenu::sheetsBeforeSetUp();
        for (const auto& ship : menu->allShips)
            if (ship->definition) battle::ShipPictures::addSheets(known, *ship->definition);
        for (const auto& sheet : menu->sheetsShown()) {
            if (!sheet->native) shownButNotDecoded.push_back(sheet->imagePath());
            if (!sheet->keepInMemory && std::find(known.begin(), known.end(), sheet) == known.end())
                shownButNotKnownAhead.push_back(sheet->imagePath());
        }
    });
    const int status = runStartUp("vellumar-loader-menu-set-up");
    platform::Lib::setTickHook(nullptr);
    ASSERT_EQ(status, 0);

    ASSERT_TRUE(menu) << "the menu never came";
    ASSERT_GT(menu->ticks, 100) << "the menu ran";
    EXPECT_TRUE(seenSetUpUnderTheLoader) << "the menu was set up only after the loader had gone";
    EXPECT_TRUE(shownButNotDecoded.empty()) << shownButNotDecoded.front() << " was not decoded under the load bar";
    EXPECT_TRUE(shownButNotKnownAhead.empty()) << shownButNotKnownAhead.front() << " is missing from the loader's list";
    for (const auto& sheet : menu->sheetsShown())
        EXPECT_TRUE(sheet->native) << sheet->imagePath() << " was let go at the scene change";
    for (const auto& name : decoded())
        EXPECT_TRUE(decodedWhileTheLoaderShows.contains(name)) << name << " was decoded in the menu's ticks";
}

}  // namespace
