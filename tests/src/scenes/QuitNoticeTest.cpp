// The quit notice says what quitting keeps: the captain's last save, where it was made and how
// long ago by the run's clock; that nothing of him was saved since the game started; or that
// he was never saved at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/SavedData.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MinimizingButton.h"
#include "gui/PlayerUserInterface.h"
#include "gui/QuitToMenu.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh world, machine and empty save folder. The tests drive real scenes:
// openMap pushes the map, tick moves the game on, and quitNotice presses the Menu button with the
// mouse and reads what comes up.
class QuitNotice : public ::testing::Test {
protected:
    support::HeadlessPlatform platform{960, 600};
    // The process id in the name keeps test processes running side by side out of each other's
    // saves.
    fs::path saves = fs::temp_directory_path() / ("vellumar-quit-" + std::to_string(::getpid()));
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;

    void SetUp() override {
        fs::remove_all(saves);
        fs::create_directories(saves);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saves.string());
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "galaxy", "galaxy0001", "shipicons",
                                                          "docked", "hexbacking", "particles"});
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        base::SavedData::available = true;
        machine = qor::Machine::create(960, 600);
    }
    // The machine, the saves and the file paths are static state that would outlive the test, so
    // each is reset here before the folder is deleted.
    void TearDown() override {
        qor::Machine::reset();
        base::SavedData::reset();
        platform::Files::reset();
        fs::remove_all(saves);
    }
    // One turn of the game loop. The current scene is looked up after the step, so a scene the
    // step has just switched to is the one prepared for drawing.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
            if (const auto top = qor::Machine::currentScene) top->preRender();
        }
    }
    // The home system's map, run until its planets stand.
    std::shared_ptr<scenes::GalaxyScene> openMap() {
        auto map = scenes::GalaxyScene::create();
        map->worldNumber = 1;
        map->solarSystem = true;
        machine->pushScene(map);
        tick(30);
        return map;
    }
    // What the quit notice says, opened with the display's Menu button, and closed again.
    std::string quitNotice(scenes::GalaxyScene& map) {
        // A missing display or notice comes back as its own short text, so the caller's comparison
        // fails and shows which of the two was absent.
        const auto uis = map.entities->every<gui::PlayerUserInterface>();
        if (uis->empty()) return "no display";
        const auto ui = std::static_pointer_cast<gui::PlayerUserInterface>(uis->front());
        // On its icon, all of it that shows at rest, in the window's units whatever the camera.
        auto& button = *ui->menuButton;
        button.pickByPixel = false;
        const int x = (button.viewportX1 + button.viewportX2) / 2, y = static_cast<int>(button.position->y);
        auto& mouse = *qor::InputManager::mouse;
        mouse.setScene(map.self<qor::game::Scene>());
        mouse.x = x;
        mouse.y = y;
        mouse.handleMouseDown();
        mouse.handleMouseClick(x, y);
        // The button is held for one tick and released for another, so the game steps through both
        // states before the notice is looked for.
        tick();
        mouse.handleMouseUp();
        tick();
        const auto notice = std::dynamic_pointer_cast<gui::QuitToMenu>(ui->menuDisplay);
        if (!notice) return "no notice";
        // The text is taken before the notice is removed; the 40 ticks after that let the map
        // settle, so that quitNotice can be called again on it.
        const std::string text = notice->text();
        notice->remove();
        tick(40);
        return text;
    }
};

}  // namespace

TEST_F(QuitNotice, SaysWhenAndWhereTheLastSaveWas) {
    // The captain is listed among the profiles but not yet written to disk, and the first notice
    // must still call him never saved.
    base::SavedData::getSingleton()->profiles.push_back(world->player);
    auto map = openMap();
    const std::string question = "Leave this game and return to the main menu? ";
    EXPECT_EQ(quitNotice(*map),
              question + "This captain has never been saved: quitting loses the captain and all of this game.");

    // A landing and a take-off, then seven minutes on the map by the run's clock.
    std::shared_ptr<galaxy::PlanetIcon> planet;
    // Takes the first living planet that is neither a jump gate nor the one the ship is already
    // at, so the landing is a new one.
    for (const auto& p : map->allPlanets)
        if (!planet && p != map->playerIcon->onPlanet && p->definition && !p->definition->dead && !p->isJumpGate)
            planet = p;
    ASSERT_TRUE(planet);
    // The ship is put on the planet directly, with position and onPlanet set together, which
    // spares the flight.
    map->playerIcon->position->x = planet->position->x;
    map->playerIcon->position->y = planet->position->y;
    map->playerIcon->onPlanet = planet;
    world->setTimedData("landchance_" + std::to_string(planet->definition->number), core::Dynamic(true));
    map->playerIcon->landOnPlanet(planet);
    const auto port = std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
    ASSERT_TRUE(port);
    for (int i = 0; i < 100 && !port->initialised; ++i) tick();
    tick(250);
    qor::InputManager::keyboard->HandleKeyDown(qor::Key::ESCAPE);
    tick();
    qor::InputManager::keyboard->HandleKeyUp(qor::Key::ESCAPE);
    // Leaving the dock takes a varying number of ticks, so the loop waits for the scene to change,
    // at most 1000. The map must then be the same object that was pushed at the start.
    for (int i = 0; i < 1000 && qor::Machine::currentScene == port; ++i) tick();
    ASSERT_EQ(qor::Machine::currentScene, map);
    tick(100);
    // At a hundred steps a second, 7 * 60 * 100 = 42,000 steps make seven minutes. Odd seconds on
    // top do no harm, since the notice counts whole minutes.
    support::HeadlessPlatform::advance(7 * 60 * 100);
    EXPECT_EQ(quitNotice(*map), question + "Your progress is kept as of your last save: your take-off from " +
                                    planet->definition->name + ", 7 minutes ago.");

    // The next run: the captain read from the disk, not saved since.
    base::SavedData::reset();
    base::SavedData::available = true;
    const auto saved = base::SavedData::getSingleton();
    // Exactly one profile shows that the take-off wrote the captain once. This stops the test on
    // failure because the next line reads the first entry.
    ASSERT_EQ(saved->profiles.size(), 1u);
    world->player = saved->profiles[0];
    EXPECT_EQ(quitNotice(*map), question + "Nothing of this captain has been saved since the game started: quitting "
                                           "returns to where the captain stood then.");
}

TEST(QuitNoticeAge, ReadsAsAPersonSaysIt) {
    // The edges of each wording: 59,999 ms is one short of a minute, 60 minutes drops the minutes
    // part, 125 minutes splits into 2 hours and 5, and a negative age reads like zero.
    const struct {
        int ms;
        const char* said;
    } cases[] = {
        {0, "less than a minute ago"},     {59'999, "less than a minute ago"}, {60'000, "1 minute ago"},
        {7 * 60'000 + 5'000, "7 minutes ago"}, {60 * 60'000, "1 hour ago"},    {61 * 60'000, "1 hour 1 minute ago"},
        {125 * 60'000, "2 hours 5 minutes ago"}, {-5, "less than a minute ago"},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::QuitToMenu::ago(c.ms), c.said) << c.ms;
}
