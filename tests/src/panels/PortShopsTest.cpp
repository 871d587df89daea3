// The start port on the game's own data, landed by the map ship's landing: every shop loops
// its own workshop sound while it is open and the loop ends with the panel; the port's own
// record loops the sound of its kind of place on the landed ship, which ends when the port is
// left; the loops wait in silence under a full-screen dialog and are heard after it; and the
// equipment dealer's tabs show which mode is on (drawn to build/panel-shipitems-sell.png
// for a person to look at); the lists of the port lay their texts out where a player can
// read them, and the Player tab's experience figure stands clear of its bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>


#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/DialogContainer.h"
#include "docked/ShopItem.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "gui/ReputationDisplay.h"
#include "gui/VerticalSlider.h"
#include "objects/TextMarquee.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "panels/CommodityMarket.h"
#include "panels/PanelBase.h"
#include "screens/Bar.h"
#include "panels/ShipItems.h"
#include "panels/ShipMerchant.h"
#include "panels/ShipPanel.h"
#include "platform/Sprite.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "scenes/DialogScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"
#include "support/Screenshot.h"
#include "src/support/ConsoleNames.h"
#include "src/support/StartMap.h"
#include "support/TextBounds.h"

using qor::audio::Channel;

namespace {

class LandedPort : public support::StartMap {
protected:
    static constexpr int CALDER = 3;
    LandedPort() : LandedPort(960, 600) {}
    // The game drawn into a window of this many pixels, as the program sets it up for one.
    LandedPort(int width, int height, bool everyPicture = false)
        : StartMap("landed", width, height), everyPicture(everyPicture) {
        qor::Config::devicePixelWidth = width;
        qor::Config::devicePixelHeight = height;
        qor::Config::deviceGameWidthRatio = static_cast<double>(width) / qor::Config::gameWindowWidth;
        qor::Config::deviceGameHeightRatio = static_cast<double>(height) / qor::Config::gameWindowHeight;
    }
    // Every sheet the game has, known before the world is made as the loader does: the hulls'
    // pictures are read with the ship table.
    bool everyPicture = false;

    void loadSheets() override {
        if (everyPicture) qor::resource::SpriteSheetCollection::create();
        else qor::resource::SpriteSheetCollection::createWith(
            {"interface", "icons", "galaxy", "galaxy0001", "shipicons", "docked", "islandback1", "islandmiddle0001",
             "middlegroundprop1", "commodities_backing", "mechanic_backing", "insideship_backing", "hexbacking"});
    }
    void SetUp() override { openMap(30); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) step();
    }
    // The map ship is put on Calder, the start system's port with every shop, and lands there
    // just after a landing roll so that no chance encounter takes the input; the port is left
    // settled, its camera at rest.
    std::shared_ptr<galaxy::PlanetIcon> calder() const {
        for (const auto& p : map->allPlanets)
            if (p->definition && p->definition->number == CALDER && !p->isJumpGate) return p;
        return nullptr;
    }
    std::shared_ptr<scenes::DockedScene> land() {
        const auto planet = calder();
        EXPECT_TRUE(planet) << "Calder is on the map";
        if (!planet) return nullptr;
        map->playerIcon->position->x = planet->position->x;
        map->playerIcon->position->y = planet->position->y;
        map->playerIcon->onPlanet = planet;
        world->setTimedData("landchance_" + std::to_string(planet->definition->number), core::Dynamic(true));
        map->playerIcon->landOnPlanet(planet);
        auto port = std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene);
        EXPECT_TRUE(port) << "the landing pushes the port";
        if (!port) return nullptr;
        for (int i = 0; i < 100 && !port->initialised; ++i) tick();
        tick(400);
        return port;
    }
    // The frame as the window would show it now.
    void frame() {
        if (const auto root = platform::Lib::current()) root->graphics().clear();
        if (const auto step = machine->preRenderCycle) step();
        machine->render();
    }
    // A click where the entity shows on the screen (its place less the camera's), seen by the
    // next tick.
    static void click(qor::game::Entity& e) {
        e.pickByPixel = false;
        e.preRender();
        const auto& camera = *e.getScene()->view->camera;
        const int x = static_cast<int>(e.getGlobalX() - camera.x);
        const int y = static_cast<int>(e.getGlobalY() - camera.y);
        qor::InputManager::mouse->setScene(e.getScene());
        qor::InputManager::mouse->handleMouseClick(x, y);
        qor::InputManager::mouse->x = x;
        qor::InputManager::mouse->y = y;
    }
    // The playing loop of this sound ("x.mp3"), if any.
    static Channel::Ptr loopOf(const std::string& sound) {
        const std::string file = qor::audio::GameSound::modifyPath(sound);
        for (const auto& c : Channel::allChannels)
            if (c->gs && c->gs->fileName == file && c->looping && c->playing()) return c;
        return nullptr;
    }
    template <class Panel> static std::shared_ptr<Panel> open(scenes::DockedScene& port) {
        for (const auto& e : *port.entities->every<Panel>())
            if (!e->_removed) return std::static_pointer_cast<Panel>(e);
        return nullptr;
    }
};

}  // namespace

TEST_F(LandedPort, TheEquipmentDealersTabsShowTheModeShown) {
    const auto port = land();
    ASSERT_TRUE(port);
    port->playerUserInterface->setActiveTabByName("Ship Items");
    tick(5);
    const auto dealer = open<panels::ShipItems>(*port);
    ASSERT_TRUE(dealer);
    ASSERT_TRUE(dealer->buyMode && dealer->buyMode->button && dealer->sellMode && dealer->sellMode->button);
    EXPECT_TRUE(dealer->buyMode->button->selected) << "it opens on buying";
    EXPECT_FALSE(dealer->sellMode->button->selected);

    click(*dealer->sellMode);
    tick(3);
    EXPECT_TRUE(dealer->selling);
    EXPECT_FALSE(dealer->buyMode->button->selected);
    EXPECT_TRUE(dealer->sellMode->button->selected);

    frame();
    const auto shot = support::screenshot("panel-shipitems-sell.png");
    EXPECT_TRUE(shot) << platform::Lib::lastError();

    click(*dealer->buyMode);
    tick(3);
    EXPECT_FALSE(dealer->selling);
    EXPECT_TRUE(dealer->buyMode->button->selected);
    EXPECT_FALSE(dealer->sellMode->button->selected);
}

TEST_F(LandedPort, EachShopLoopsItsSoundWhileOpenAndTheLoopEndsWithThePanel) {
    const auto port = land();
    ASSERT_TRUE(port);
    struct Case {
        const char* tab;
        const char* sound;
        std::function<qor::game::Entity::Ptr(scenes::DockedScene&)> panel;
    } cases[] = {
        {"Market", "ambient-commodities.mp3", [](auto& p) { return open<panels::CommodityMarket>(p); }},
        {"Ship Items", "ambient-shipmerchant.mp3", [](auto& p) { return open<panels::ShipItems>(p); }},
        {"Mechanic", "ambient-mechanics.mp3", [](auto& p) { return open<panels::ShipPanel>(p); }},
        {"Ships", "ambient-shipmerchant.mp3", [](auto& p) { return open<panels::ShipMerchant>(p); }},
    };
    qor::game::Entity::Ptr previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        port->playerUserInterface->setActiveTabByName(c.tab);
        tick(5);
        const auto panel = c.panel(*port);
        ASSERT_TRUE(panel) << "the tab opens its shop";
        const auto loop = loopOf(c.sound);
        ASSERT_TRUE(loop) << "the shop's sound loops";
        EXPECT_EQ(loop->tiedObject.lock(), panel);
        if (previous) {
            EXPECT_TRUE(previous->_removed) << "the last shop closed";
        }
        previous = panel;
    }
    // Closing the last shop ends its loop; nothing else of the shops plays on.
    previous->remove();
    tick(2);
    EXPECT_FALSE(loopOf("ambient-shipmerchant.mp3"));
    EXPECT_FALSE(loopOf("ambient-commodities.mp3"));
    EXPECT_FALSE(loopOf("ambient-mechanics.mp3"));
}

// Calder's record in data/ names the loop of its kind of place; the landing plays it on the
// landed ship, and taking off leaves it behind.
TEST_F(LandedPort, ThePortsOwnLoopPlaysOnTheLandedShipUntilThePortIsLeft) {
    const auto port = land();
    ASSERT_TRUE(port);
    const std::string ambience = port->definition->ambientLoop;
    EXPECT_EQ(ambience.rfind("dockambient-", 0), 0u) << "Calder's record names its ambience: " << ambience;
    const auto loop = loopOf(ambience);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->tiedObject.lock(), std::static_pointer_cast<qor::game::Entity>(port->playerShip));

    qor::InputManager::keyboard->HandleKeyDown(qor::Key::ESCAPE);
    tick();
    qor::InputManager::keyboard->HandleKeyUp(qor::Key::ESCAPE);
    tick(700);
    ASSERT_EQ(qor::Machine::currentScene, map) << "taken off";
    EXPECT_FALSE(loopOf(ambience)) << "the port's sound stays behind";
}

// A scripted dialog shown full screen over the port: the port's ambience and the open bar's
// loop fall silent while it is up and are heard again when the dialog ends, the same loops.
TEST_F(LandedPort, APortsLoopsAreSilentUnderAFullScreenDialogAndComeBackAfterIt) {
    const auto port = land();
    ASSERT_TRUE(port);
    port->playerUserInterface->setActiveTabByName("Bar");
    tick(5);
    const auto ambience = loopOf(port->definition->ambientLoop);
    const auto bar = loopOf("ambient-bar.mp3");
    ASSERT_TRUE(ambience && bar);
    const auto volume = [](const Channel& c) { return c.chan ? c.chan->soundTransform().volume : -1.0; };
    EXPECT_GT(volume(*ambience), 0);
    EXPECT_GT(volume(*bar), 0);

    scenes::DialogScene::create(2, "dialog_derader.dat", true);  // two plain stages, no choice
    tick(60);
    const auto dialog = std::dynamic_pointer_cast<scenes::DialogScene>(qor::Machine::currentScene);
    ASSERT_TRUE(dialog && dialog->dc) << "the dialog is up";
    for (const auto& c : {ambience, bar}) {
        EXPECT_TRUE(c->playing()) << c->gs->fileName << " waits under the dialog";
        EXPECT_TRUE(c->covered());
        EXPECT_EQ(volume(*c), 0) << c->gs->fileName;
    }

    ASSERT_TRUE(dialog->dc->skip);
    click(*dialog->dc->skip);
    tick(80);
    ASSERT_EQ(qor::Machine::currentScene, port) << "the dialog is over";
    EXPECT_EQ(loopOf(port->definition->ambientLoop), ambience);
    EXPECT_EQ(loopOf("ambient-bar.mp3"), bar);
    for (const auto& c : {ambience, bar}) {
        EXPECT_FALSE(c->covered());
        EXPECT_GT(volume(*c), 0) << c->gs->fileName;
    }
}

// The port in a 1382x864 window, as a player saw it.
class LandedPortInAWindow : public LandedPort {
protected:
    LandedPortInAWindow() : LandedPort(1382, 864, true) {}
};

// The port's lists in a 1382x864 window, as a player saw them: opened by their tabs, at the
// top and scrolled to the end. Every text lies inside the window; a row's texts lie inside
// the row, and the rows end before the scroll bar; a mission badge leaves its patron's name
// readable; the shipyard's rows show their hulls, and the port's name stands whole over the
// landed port (build/port-landed.png). The last view of each list goes to
// build/port-<tab>.png for a person to look at.
TEST_F(LandedPortInAWindow, EveryTextOfThePortListsLiesInsideTheWindowAndItsRow) {
    const auto port = land();
    ASSERT_TRUE(port);
    world->player->money = 1200;
    // The news marquee runs its lines in from beyond the right edge and out past the left.
    const auto news = port->playerUserInterface->marquee;
    const auto outsideTheNews = [&](const std::vector<support::LaidOutText>& texts) {
        std::vector<support::LaidOutText> kept;
        for (const auto& text : texts) {
            bool running = false;
            if (news)
                for (const auto& line : news->lines) running = running || !support::textsUnder({text}, *line).empty();
            if (!running) kept.push_back(text);
        }
        return kept;
    };
    // A row's picture is a child with an image that is not a button.
    const auto pictured = [](const qor::game::Entity& row) {
        if (row.children)
            for (const auto& c : *row.children)
                if (c->getImage() && c->getImage()->getWidth() > 0 && !c->button) return true;
        return false;
    };
    frame();
    for (const auto& text : outsideTheNews(support::laidOutTexts(*port)))
        EXPECT_TRUE(support::window().contains(text.box)) << "the port itself: " << text;
    // The port's name stands whole, its letters a little below the top of the screen.
    ASSERT_TRUE(port->nameDisplay);
    const auto banner = support::textsUnder(support::laidOutTexts(*port), *port->nameDisplay);
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_NEAR(banner[0].box.top, 6, 0.5) << banner[0];
    EXPECT_NEAR((banner[0].box.left + banner[0].box.right) / 2, 480, 2) << banner[0];
    EXPECT_TRUE(support::screenshot("port-landed.png")) << platform::Lib::lastError();
    for (const std::string tab : {"Market", "Bar", "Ships", "Ship Items"}) {
        SCOPED_TRACE(tab);
        port->playerUserInterface->setActiveTabByName(tab);
        tick(30);
        const auto panel = open<panels::PanelBase>(*port);
        ASSERT_TRUE(panel && panel->slider);
        const auto bar = std::dynamic_pointer_cast<panels::BarPanel>(panel);
        std::vector<qor::game::Entity::Ptr> rows(panel->shopItems.begin(), panel->shopItems.end());
        if (bar) rows.assign(bar->allBarItems.begin(), bar->allBarItems.end());
        ASSERT_FALSE(rows.empty());
        const auto slider = support::boundsOf(*panel->slider, *port);
        for (const double scroll : {0.0, 1.0}) {
            panel->slider->scroll = scroll;
            tick(3);
            frame();
            const auto texts = support::laidOutTexts(*port);
            for (const auto& text : outsideTheNews(texts)) EXPECT_TRUE(support::window().contains(text.box)) << text;
            for (const auto& text : support::textsUnder(texts, *panel))
                EXPECT_TRUE(support::boundsOf(*panel, *port).contains(text.box)) << "in the panel: " << text;
            // The dealer's list shows whole rows at its top and its end, none cut off over the
            // console.
            if (tab == "Ship Items")
                for (const auto& row : rows) {
                    const auto box = support::boundsOf(*row, *port);
                    const bool inside = box.top >= panel->scrollAreaStart - 1 && box.bottom <= panel->scrollAreaEnd + 1;
                    const bool outside = box.bottom <= panel->scrollAreaStart + 1 || box.top >= panel->scrollAreaEnd - 1;
                    EXPECT_TRUE(inside || outside) << "a row cut at the list's edge: " << box;
                }
            // At the end of the list its last row stands whole in the list, above the console.
            if (scroll == 1.0) {
                const auto last = support::boundsOf(*rows.back(), *port);
                EXPECT_LE(last.bottom, panel->scrollAreaEnd + 1) << "the last row whole: " << last;
                const auto console = support::boundsOf(*port->playerUserInterface->abilityBarBacking, *port);
                EXPECT_LE(last.bottom, console.top + 1) << "the last row above the console: " << last;
            }
            for (const auto& row : rows) {
                if (tab == "Ships") {
                    EXPECT_TRUE(pictured(*row)) << "a hull's picture in its row";
                }
                const auto box = support::boundsOf(*row, *port);
                EXPECT_LE(box.right, slider.left) << "a row's end is not under the scroll bar";
                for (const auto& text : support::textsUnder(texts, *row)) {
                    EXPECT_GE(text.box.left, box.left) << "in its row: " << text;
                    EXPECT_LE(text.box.right, box.right) << "in its row: " << text;
                }
            }
        }
        if (bar)
            for (const auto& row : bar->allBarItems) {
                if (!row->questDisplay) continue;
                const auto badge = support::boundsOf(*row->questDisplay, *port);
                for (const auto& text : support::textsUnder(support::laidOutTexts(*port), *row->nameDisplay))
                    EXPECT_FALSE(badge.overlaps(text.box)) << "the badge leaves the name readable: " << text;
            }
        std::string name = tab;
        std::replace(name.begin(), name.end(), ' ', '-');
        EXPECT_TRUE(support::screenshot("port-" + name + ".png")) << platform::Lib::lastError();
    }
}

// The Player tab's experience figure is read whole: it stands clear of the bar, which is thinner
// than a line of text, rather than across its fill and rim.
TEST_F(LandedPortInAWindow, TheExperienceFigureStandsClearOfItsBar) {
    const auto port = land();
    ASSERT_TRUE(port);
    world->player->level = 2;
    world->player->experience = world->player->experienceForLevel(1) + 1250;
    port->playerUserInterface->setActiveTabByName("Player");
    tick(30);
    frame();
    const auto panel = open<panels::PanelBase>(*port);
    ASSERT_TRUE(panel);
    std::vector<support::Box> bars;
    for (const auto& e : *port->entities->every<screens::Bar>())
        if (!e->_removed && e->parent.lock() == panel) bars.push_back(support::boundsOf(*e, *port));
    ASSERT_FALSE(bars.empty());
    int figures = 0;
    for (const auto& text : support::textsUnder(support::laidOutTexts(*port), *panel)) {
        if (text.text.find(" / ") == std::string::npos) continue;
        ++figures;
        for (const auto& bar : bars) EXPECT_FALSE(bar.overlaps(text.box)) << text << " on the bar " << bar;
    }
    EXPECT_EQ(figures, 1) << "the experience figure";
    EXPECT_TRUE(support::screenshot("port-player.png")) << platform::Lib::lastError();
}

namespace {

// The display's boxes on the map and in port, in a 1382x864 window: the Notoriety bar stands
// whole inside the window with its text on it, and the console's weapon names lie inside the
// window and clear of the console's lower rim (build/port-console.png).
TEST_F(LandedPortInAWindow, TheDisplaysBoxesAndTheConsoleKeepTheirTextsWhole) {
    constexpr double RIM = 3;  // the console's lower rim, in game units
    const auto consoleNames = [](qor::game::Scene& scene, gui::PlayerUserInterface& hud) {
        ASSERT_FALSE(hud.abilityIcons.empty());
        const auto texts = support::laidOutTexts(scene);
        for (const auto& icon : hud.abilityIcons) {
            if (!icon->nameOverlay) continue;
            const auto names = support::textsUnder(texts, *icon->nameOverlay);
            ASSERT_EQ(names.size(), 1u);
            EXPECT_TRUE(support::window().contains(names[0].box)) << names[0];
            EXPECT_LE(names[0].box.bottom, 600 - RIM) << "clear of the console's rim: " << names[0];
        }
    };
    frame();
    const auto& hud = map->playerUserInterface;
    ASSERT_TRUE(hud && hud->reputationDisplay);
    const auto bar = support::boundsOf(*hud->reputationDisplay, *map);
    EXPECT_TRUE(support::window().contains(bar)) << "the Notoriety bar stands whole: " << bar;
    const auto notoriety = support::textsUnder(support::laidOutTexts(*map), *hud->reputationDisplay);
    ASSERT_EQ(notoriety.size(), 1u);
    EXPECT_TRUE(bar.contains(notoriety[0].box)) << notoriety[0];
    // The map's console has no weapon slots: their names are checked in port, on the start
    // ship's bays with their pictures as a game starts.
    for (const auto& bay : world->player->ships.front()->specialWeapons)
        if (bay) bay->setupImages();
    const auto port = land();
    ASSERT_TRUE(port);
    frame();
    consoleNames(*port, *port->playerUserInterface);
    support::expectNamesOnTheirPlates(*port, *port->playerUserInterface);
    EXPECT_TRUE(support::screenshot("port-console.png")) << platform::Lib::lastError();
}

}  // namespace
