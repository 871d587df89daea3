// The trading road on the game's own data: the ship lands at a neighbour of its start planet,
// the market key opens the market, three units of its first good are bought, Esc takes off;
// money, hold, the port's stock and both saves (landing and take-off) tell the story. A dead
// world, landed on, shows the backdrop the galaxy gave it. A sale that brings a level is
// announced back in flight. The pages of a port the ship flies to are decoded on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "docked/ShopItem.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "gui/LevelUpNotify.h"
#include "base/SavedData.h"
#include "objects/SpaceDust.h"
#include "objects/ToolTip.h"
#include "panels/CommodityMarket.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityManager.h"
#include "qor/flash/display/View.h"
#include "qor/json/JSON.h"
#include "qor/tools/Point.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/DecodedPages.h"
#include "support/HeadlessPlatform.h"
#include "support/Screenshot.h"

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
             "commerical0001", "commodities_backing", "hexbacking", "particles", "insideship_backing"});
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        base::SavedData::available = true;
        base::SavedData::getSingleton()->profiles.push_back(world->player);
        machine = qor::Machine::create(960, 600);
    }
    void TearDown() override {
        qor::Machine::reset();
        base::SavedData::reset();
        platform::Files::reset();
        fs::remove_all(saves);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
        }
    }
    // The frame as the window would show it now.
    void frame() {
        if (const auto root = platform::Lib::current()) root->graphics().clear();
        if (const auto step = machine->preRenderCycle) step();
        machine->render();
    }
    // Ticks and frames from the start of a scene change to the coming scene's 100th step: the
    // pages decoded while the scene before faded out, and those decoded from the tick in which
    // the coming scene stepped again on (none of which should be).
    struct Arrival {
        std::set<std::string> ahead, late;
    };
    Arrival arrive(const qor::game::Scene& coming) {
        Arrival arrival;
        const int from = coming.ticks;
        for (int i = 0; i < 1000 && coming.ticks < from + 100; ++i) {
            const auto before = support::decodedPages();
            tick();
            frame();
            const auto added = support::decodedSince(before);
            (coming.ticks > from ? arrival.late : arrival.ahead).insert(added.begin(), added.end());
        }
        return arrival;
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
    // A solar system's map pushed and run until its planets stand.
    std::shared_ptr<scenes::GalaxyScene> openSystem(int system) {
        auto map = scenes::GalaxyScene::create();
        map->worldNumber = system;
        map->solarSystem = true;
        machine->pushScene(map);
        tick(30);
        return map;
    }
    // The player's ship set on a planet of the map and landed there, just after a landing roll
    // at that port, so that no chance encounter holds the input. Answers the port.
    std::shared_ptr<scenes::DockedScene> landOn(scenes::GalaxyScene& map, const std::shared_ptr<galaxy::PlanetIcon>& planet) {
        map.playerIcon->position->x = planet->position->x;
        map.playerIcon->position->y = planet->position->y;
        map.playerIcon->onPlanet = planet;
        world->setTimedData("landchance_" + std::to_string(planet->definition->number), core::Dynamic(true));
        map.playerIcon->landOnPlanet(planet);
        return std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
    }
    // The money saved in "save.dat", as the next run would read it.
    static int savedMoney() {
        const auto text = platform::Files::readText(base::SavedData::FILE_NAME);
        const auto saved = text ? base::SavedData::decode(*text).as<base::SavedData>() : nullptr;
        return saved && !saved->profiles.empty() ? saved->profiles.front()->money : -1;
    }
};

}  // namespace

TEST_F(RealPort, LandBuyThreeAndTakeOff) {
    core::PlainRandom::seed(5);
    auto map = openSystem(1);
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
    const auto port = landOn(*map, neighbour);
    ASSERT_TRUE(port);
    EXPECT_EQ(port->solarSystemPricing, map->pricing);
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
    hit(qor::Key::ESCAPE);  // the first Esc closes the market, the second takes off
    tick();
    EXPECT_EQ(port->flyingOff, 0);
    hit(qor::Key::ESCAPE);
    EXPECT_EQ(port->flyingOff, 2);
    EXPECT_EQ(savedMoney(), landedMoney - 3 * price) << "the take-off save";
    tick(700);
    EXPECT_EQ(qor::Machine::currentScene, map) << "back on the map";
}

// A landing decodes the port's pages while the map fades out, and the take-off the map's
// while the port fades: neither the set-up nor the first ticks and frames of the scene that
// comes decode one.
TEST_F(RealPort, ALandingAndATakeOffDecodeWhileTheSceneBeforeFades) {
    core::PlainRandom::seed(5);
    auto map = openSystem(1);
    std::shared_ptr<galaxy::PlanetIcon> planet;
    for (const auto& p : map->allPlanets)
        if (!planet && p != map->playerIcon->onPlanet && p->definition && !p->definition->dead && !p->isJumpGate) planet = p;
    ASSERT_TRUE(planet);
    const auto port = landOn(*map, planet);
    ASSERT_TRUE(port);
    const auto landing = arrive(*port);
    ASSERT_GE(port->ticks, 100);
    EXPECT_FALSE(landing.ahead.empty()) << "the port's backdrop";
    EXPECT_TRUE(landing.late.empty()) << *landing.late.begin() << " was decoded once the port had come";

    tick(10);
    hit(qor::Key::ESCAPE);
    ASSERT_GT(port->flyingOff, 0);
    // The take-off pops the port: the map is current at once, and steps once the port has faded.
    for (int i = 0; i < 1000 && qor::Machine::currentScene == port; ++i) tick();
    ASSERT_EQ(qor::Machine::currentScene, map);
    const auto takeOff = arrive(*map);
    EXPECT_TRUE(takeOff.ahead.contains("galaxy0001")) << "the map's backdrop, let go in port";
    EXPECT_TRUE(takeOff.late.empty()) << *takeOff.late.begin() << " was decoded once the map was back";
}

// A ship that sets off for a port has the workers decode that port's pages while it flies;
// a change of course lets go those of the first port that are not decoded yet.
TEST_F(RealPort, APortsPagesAreDecodedWhileTheShipFliesToIt) {
    core::PlainRandom::seed(5);
    auto map = openSystem(1);
    using Pages = scenes::GameScene::Sheets;
    const auto notReady = [](const galaxy::PlanetIcon& planet) {
        auto pages = scenes::DockedScene::sheetsOfPort(planet.number);
        std::erase_if(pages, [](const auto& page) { return page->ready(); });
        return pages;
    };
    const auto onlyIn = [](const Pages& pages, const Pages& others) {
        Pages only;
        for (const auto& page : pages)
            if (std::find(others.begin(), others.end(), page) == others.end()) only.push_back(page);
        return only;
    };
    // Two living ports whose backdrops differ.
    std::shared_ptr<galaxy::PlanetIcon> first, second;
    for (const auto& p : map->allPlanets) {
        if (p == map->playerIcon->onPlanet || !p->definition || p->definition->dead || p->isJumpGate) continue;
        if (!first) first = p;
        else if (!second && !onlyIn(notReady(*first), notReady(*p)).empty()) second = p;
    }
    ASSERT_TRUE(first && second);
    const auto firstPages = notReady(*first), secondPages = notReady(*second);

    map->playerIcon->pathTo(first);
    tick(2);
    ASSERT_TRUE(map->playerIcon->target) << "under way";
    for (const auto& page : firstPages) EXPECT_TRUE(page->decoding()) << page->imagePath();

    map->playerIcon->pathTo(second);
    tick(2);
    for (const auto& page : onlyIn(firstPages, secondPages))
        EXPECT_FALSE(page->decoding() || page->ready()) << page->imagePath() << " kept after the change of course";
    for (const auto& page : secondPages) EXPECT_TRUE(page->decoding()) << page->imagePath();
}

TEST_F(RealPort, ADeadWorldShowsTheBackdropItsGalaxyGaveIt) {
    core::PlainRandom::seed(5);
    const auto& galaxy = *world->definition->galaxies[0];
    int system = 0;
    std::shared_ptr<definitions::world::DockLocationDefinition> dead;
    for (std::size_t s = 0; s < galaxy.solarSystems.size() && !dead; ++s)
        for (const auto& location : galaxy.solarSystems[s]->allLocations) {
            const auto& dock = galaxy.dockLocations[static_cast<std::size_t>(location->number)];
            if (dock && dock->dead && dock->overrideWorldNumber != -1 && !dock->beacon &&
                location->imageName.find("jumpgate") == std::string::npos) {
                dead = dock;
                system = static_cast<int>(s) + 1;
                break;
            }
        }
    ASSERT_TRUE(dead) << "the galaxy has dead worlds";
    const auto backdrop = scenes::DockedScene::tradeSection(dead->overrideWorldNumber);
    ASSERT_TRUE(backdrop);
    const auto shown = scenes::DockedScene::getExtraData(*backdrop);
    ASSERT_TRUE(shown.count("name")) << "the backdrop's record names its place";

    auto map = openSystem(system);
    std::shared_ptr<galaxy::PlanetIcon> planet;
    for (const auto& p : map->allPlanets)
        if (p->definition == dead) planet = p;
    ASSERT_TRUE(planet);
    map->playerIcon->onPlanet = planet;
    map->playerIcon->landOnPlanet(planet);
    const auto port = std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
    ASSERT_TRUE(port);
    for (int i = 0; i < 100 && !port->initialised; ++i) tick();
    ASSERT_TRUE(port->initialised);
    EXPECT_EQ(port->overrideWorldNumber, dead->overrideWorldNumber);
    EXPECT_EQ(port->name, shown.at("name"));
}

// Looked at by a person: the home system's map with its dust and the tool tip over a planet
// out of reach (build/map-tooltip.png), and, after a sale at a port that brings a new level,
// the notice of it once the ship is back in flight (build/map-levelup.png).
TEST_F(RealPort, ASaleThatLevelsIsAnnouncedBackInFlight) {
    core::PlainRandom::seed(5);
    qor::font::BitmapFont::init();
    int clockMs = 0;
    qor::Machine::setClock([&clockMs] { return clockMs; });
    machine->activate();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clockMs += 10;
            machine->handleTimer();
        }
    };
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = 1;
    map->solarSystem = true;
    machine->pushScene(map);
    frames(200);  // the lanes and planets fade in
    EXPECT_EQ(map->entities->every<objects::SpaceDust>()->size(), 10u);

    // A planet out of reach whose sign shows, in the open part of the screen.
    const auto& camera = *map->view->camera;
    std::shared_ptr<galaxy::PlanetIcon> locked;
    for (const auto& p : map->allPlanets) {
        const double x = p->position->x - camera.x, y = p->position->y - camera.y;
        if (!locked && p->noTravelEntity && p->noTravelEntity->alpha > 0.5 && x > 250 && x < 850 && y > 60 && y < 380)
            locked = p;
    }
    ASSERT_TRUE(locked) << "the home system shows a planet beyond the captain's Navigation";
    qor::InputManager::mouse->x = static_cast<int>(locked->position->x - std::trunc(camera.x));
    qor::InputManager::mouse->y = static_cast<int>(locked->position->y - std::trunc(camera.y));
    frames(120);
    ASSERT_EQ(objects::ToolTip::allToolTips.size(), 1u);
    EXPECT_EQ(objects::ToolTip::allToolTips[0]->txt,
              "Navigation Level " + std::to_string(locked->definition->minimumSkill) + " required to travel here");
    ASSERT_TRUE(support::screenshot("map-tooltip.png")) << platform::Lib::lastError();
    qor::InputManager::mouse->x = qor::InputManager::mouse->y = 0;

    // A port of the home system with a market, and a captain one sale short of his next level.
    std::shared_ptr<galaxy::PlanetIcon> port;
    for (const auto& planet : map->allPlanets) {
        if (port || planet == map->playerIcon->onPlanet || !planet->definition || planet->definition->dead) continue;
        const auto section = scenes::DockedScene::tradeSection(planet->definition->number);
        for (int n = 1; section && n <= 20; ++n)
            if (section->exists("image" + std::to_string(n)) &&
                section->get("image" + std::to_string(n)).str() == "commodities-icon.png")
                port = planet;
    }
    ASSERT_TRUE(port);
    auto& player = *world->player;
    player.experience = player.experienceForLevel(player.level) - 1;
    const int level = player.level;
    world->setTimedData("landchance_" + std::to_string(port->definition->number), core::Dynamic(true));
    map->playerIcon->onPlanet = port;
    map->playerIcon->landOnPlanet(port);
    const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
    ASSERT_TRUE(docked);
    tick(400);
    hit(67);
    tick(2);
    auto market = std::static_pointer_cast<panels::CommodityMarket>(docked->entities->every<panels::CommodityMarket>()->front());
    std::shared_ptr<docked::ShopItem> row;
    for (const auto& r : market->shopItems)
        if (!row && r->theyHave && r->cost <= player.money) row = r;
    ASSERT_TRUE(row);
    const auto good = row->tag.as<definitions::commodity::CommodityDefinition>();
    row->amount = 1;
    qor::InputManager::mouse->setScene(docked);
    click(*row->buy);
    tick();
    ASSERT_EQ(player.commodityCount(good->getName()), 1);
    for (const auto& lot : player.commodities)
        if (lot->getName() == good->getName()) lot->paidPrice = 0;  // a bargain from elsewhere
    click(*market->sellMode);
    tick(3);
    std::shared_ptr<docked::ShopItem> sale;
    for (const auto& r : market->shopItems)
        if (r->tag.as<definitions::commodity::CommodityDefinition>()->getName() == good->getName()) sale = r;
    ASSERT_TRUE(sale) << "the good in the hold is offered for sale";
    sale->amount = 1;
    click(*sale->buy);
    tick();
    EXPECT_EQ(player.level, level + 1) << "the sale's profit brought the level";
    EXPECT_TRUE(player.doLevelUpDisplay) << "told once in flight";

    tick(10);
    hit(qor::Key::ESCAPE);  // closes the market
    tick();
    hit(qor::Key::ESCAPE);
    tick(700);
    ASSERT_EQ(qor::Machine::currentScene, map);
    frames(60);
    EXPECT_EQ(map->entities->every<gui::LevelUpNotify>()->size(), 1u);
    EXPECT_FALSE(player.doLevelUpDisplay);
    ASSERT_TRUE(support::screenshot("map-levelup.png")) << platform::Lib::lastError();
}
