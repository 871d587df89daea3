// The trading road on the game's own data: the ship lands at a neighbour of its start planet,
// the market key opens the market, three units of its first good are bought, Esc takes off;
// money, hold, the port's stock and both saves (landing and take-off) tell the story.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "docked/ShopItem.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "init/SavedData.h"
#include "panels/CommodityMarket.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/flash/display/View.h"
#include "qor/json/JSON.h"
#include "qor/tools/Point.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"

namespace fs = std::filesystem;

namespace {

class RealPort : public ::testing::Test {
protected:
    support::HeadlessPlatform platform{960, 600};
    fs::path saves = fs::temp_directory_path() / ("vellumar-port-" + std::to_string(::getpid()));
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;

    void SetUp() override {
        fs::remove_all(saves);
        fs::create_directories(saves);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saves.string());
        // The sheets of the map, the display, the panels and the ports.
        qor::resource::SpriteSheetCollection::createWith(
            {"interface", "icons", "galaxy", "galaxy0001", "shipicons", "docked", "islandback1", "islandmiddle0001",
             "middlegroundprop1", "fringe0001", "desertmiddle2", "middlegroundprop2", "snowbg0001", "snowbgmiddle2",
             "middlegroundprop3", "lava0001", "lavamiddle0001", "middlegroundprop4", "spacemiddle0001",
             "commerical0001", "commodities_backing", "hexbacking"});
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        init::SavedData::available = true;
        init::SavedData::getSingleton()->profiles.push_back(world->player);
        machine = qor::Machine::create(960, 600);
    }
    void TearDown() override {
        qor::Machine::reset();
        init::SavedData::reset();
        platform::Files::reset();
        fs::remove_all(saves);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
        }
    }
    void hit(int code) {
        qor::InputManager::keyboard->HandleKeyDown(code);
        tick();
        qor::InputManager::keyboard->HandleKeyUp(code);
    }
    // A click where the entity shows on the screen: its place less the camera's.
    static void click(qor::game::Entity& e) {
        e.pickByPixel = false;
        e.preRender();
        const auto& camera = *e.getScene()->view->camera;
        const int x = static_cast<int>(e.getGlobalX() - camera.x);
        const int y = static_cast<int>(e.getGlobalY() - camera.y);
        qor::InputManager::mouse->handleMouseClick(x, y);
        qor::InputManager::mouse->x = x;  // game units, whatever the window's size
        qor::InputManager::mouse->y = y;
    }
    // The money saved in "save.dat", as the next run would read it.
    static int savedMoney() {
        const auto text = platform::Files::readText(init::SavedData::FILE_NAME);
        const auto saved = text ? init::SavedData::decode(*text).as<init::SavedData>() : nullptr;
        return saved && !saved->profiles.empty() ? saved->profiles.front()->money : -1;
    }
};

}  // namespace

TEST_F(RealPort, LandBuyThreeAndTakeOff) {
    core::PlainRandom::seed(5);
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = 1;
    map->solarSystem = true;
    machine->pushScene(map);
    tick(30);
    // Another port of the home system with a market on its field.
    const auto start = map->playerIcon->onPlanet;
    ASSERT_TRUE(start);
    std::shared_ptr<galaxy::PlanetIcon> neighbour;
    for (const auto& planet : map->allPlanets) {
        if (neighbour || planet == start || !planet->definition || planet->definition->dead) continue;
        const auto section = scenes::DockedScene::tradeSection(planet->definition->number);
        for (int n = 1; section && n <= 20; ++n)
            if (section->exists("image" + std::to_string(n)) &&
                section->get("image" + std::to_string(n)).str() == "commodities-icon.png")
                neighbour = planet;
    }
    ASSERT_TRUE(neighbour);
    map->playerIcon->position->x = neighbour->position->x;
    map->playerIcon->position->y = neighbour->position->y;
    map->playerIcon->onPlanet = neighbour;

    // Landing, as the map ship's landing does it, just after a landing roll at this port, so
    // that no chance encounter holds the input.
    world->setTimedData("landchance_" + std::to_string(neighbour->definition->number), core::Dynamic(true));
    auto port = scenes::DockedScene::create();
    port->playerShipIcon = map->playerIcon;
    port->definition = neighbour->definition;
    port->worldNumber = neighbour->definition->number;
    port->solarSystemPricing = map->pricing;
    machine->pushScene(port);
    for (int i = 0; i < 100 && !port->initialised; ++i) tick();
    ASSERT_TRUE(port->initialised);
    auto& player = *world->player;
    const int landedMoney = player.money;
    EXPECT_EQ(savedMoney(), landedMoney) << "the landing save";
    EXPECT_TRUE(port->hasCommodity()) << "a planet has its market on the field";

    tick(250);
    hit(67);
    tick(2);  // the rows take their places
    const auto markets = port->entities->every<panels::CommodityMarket>();
    ASSERT_EQ(markets->size(), 1u);
    auto market = std::static_pointer_cast<panels::CommodityMarket>(markets->front());
    ASSERT_FALSE(market->shopItems.empty());
    std::shared_ptr<docked::ShopItem> row;
    const auto inView = [](qor::game::Entity& button) {
        button.preRender();
        return button.getGlobalY() > button.viewportY1 + 15 && button.getGlobalY() < button.viewportY2 - 15;
    };
    for (const auto& r : market->shopItems)
        if (!row && r->theyHave && r->buyingCap >= 3 && r->cost * 3 <= player.money && inView(*r->buy)) row = r;
    ASSERT_TRUE(row) << "a good in view the captain can afford three of";
    const auto good = row->tag.as<definitions::commodity::CommodityDefinition>();
    const int price = market->getPrice(good);
    const int stock = market->getAvailable(good);
    const int held = player.commodityCount(good->getName());
    row->amount = 3;
    qor::InputManager::mouse->setScene(port);
    click(*row->buy);
    tick();
    EXPECT_EQ(player.money, landedMoney - 3 * price);
    EXPECT_EQ(player.commodityCount(good->getName()), held + 3);
    EXPECT_EQ(market->getAvailable(good), stock - 3);
    const auto available = neighbour->definition->getCommodityAvailable();
    EXPECT_EQ(available->get(good->getName()).asInt(), stock - 3) << "the port remembers";

    tick(10);
    hit(qor::Key::ESCAPE);  // closes nothing: the panel takes no Esc, the port takes off
    EXPECT_EQ(port->flyingOff, 2);
    EXPECT_EQ(savedMoney(), landedMoney - 3 * price) << "the take-off save";
    tick(700);
    EXPECT_EQ(qor::Machine::currentScene, map) << "back on the map";
}
