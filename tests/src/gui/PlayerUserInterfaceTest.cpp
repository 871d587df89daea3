// The heads-up display: what it builds in each kind of scene, the icon area's layout, the
// side-button column and its tabs, and what it keeps current every tick.

#include "GuiWorld.h"

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "docked/TradeLocation.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "screens/Bar.h"
#include "gui/LargeIcon.h"
#include "gui/MinimizingButton.h"
#include "dialog/Portrait.h"
#include "gui/PlayerUserInterface.h"
#include "panels/CommodityMarket.h"
#include "gui/ReputationDisplay.h"
#include "gui/WantedLevelDisplay.h"
#include "objects/TextMarquee.h"
#include "qor/plugins/EntityButton.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

using gui::MinimizingButton;
using gui::PlayerUserInterface;
using Kind = PlayerUserInterface::SceneKind;

namespace {

// A display whose tabs open a plain entity for every name, so that opening, switching and
// closing can be watched without the panels themselves.
class WatchedDisplay : public PlayerUserInterface {
public:
    // Built in two steps so that construct runs on a complete object, and the panels come from the
    // makePanel below. No ship icon is passed, which a port does not need.
    static std::shared_ptr<WatchedDisplay> create() {
        auto ui = std::make_shared<WatchedDisplay>();
        ui->construct(nullptr);
        return ui;
    }
    // The names in the order they were opened, so a test can also see that a refused or closing
    // click opened nothing.
    std::vector<std::string> opened;

protected:
    Ptr makePanel(const std::string& name) override {
        opened.push_back(name);
        return qor::game::Entity::create();
    }
};

using Dock = definitions::world::DockLocationDefinition;

// The fixture behind the tests of the whole display. Its helpers prepare the player's ship and
// enter a scene, and the display is made afterwards, because it chooses its elements from the
// current scene and ship when it is built. Tests that click first move the pointer away from the
// buttons and settle the scene.
class Display : public gui_test::GuiWorld {
protected:
    // A ship with these many bays and devices, each slot filled.
    void ship(int bays, int devices) {
        // A new hull on every call, replacing the player's whole list, so calling this with a
        // display open looks like buying another ship.
        auto hull = definitions::ship::ShipDefinition::create();
        for (int i = 0; i < bays; ++i) {
            auto bay = definitions::item::SpecialWeaponLaserBay::create();
            bay->im = qor::resource::Resources::getImage("bay-pulselance.png");
            hull->specialWeapons.push_back(bay);
        }
        for (int i = 0; i < devices; ++i) {
            auto device = definitions::item::BridgeItemShield::create();
            device->im = qor::resource::Resources::getImage("shield0000.png");
            // Above zero, because a device with none left loses its icon on the next tick.
            device->quantity = 2;
            hull->bridge.push_back(device);
        }
        world->player->ships = {hull};
    }
    std::shared_ptr<scenes::GalaxyScene> map(bool solarSystem = true) {
        auto s = scenes::GalaxyScene::create();
        // Must be set before the display is made: true gives the map's display, false the empty
        // overview.
        s->solarSystem = solarSystem;
        return enter(s);
    }
    std::shared_ptr<scenes::DockedScene> port(bool dead = false, const std::vector<std::string>& locations = {},
                                              const std::string& description = "") {
        // Entered first, since the trade locations made further down join the current scene.
        auto s = enter(scenes::DockedScene::create());
        s->definition = std::make_shared<Dock>();
        // The port is the first dock of the world's galaxy.
        world->definition = std::make_shared<definitions::world::WorldDefinition>();
        world->definition->galaxies = {std::make_shared<definitions::world::GalaxyDefinition>()};
        world->definition->galaxies[0]->dockLocations = {s->definition};
        // Index 0 of the single dock listed above, so the world and the scene agree on which port
        // this is.
        s->worldNumber = 0;
        s->definition->dead = dead;
        s->definition->description = description;
        const std::pair<const char*, const char*> names[] = {{"commodities", "Market"}, {"shipbuilder", "Ships"},
                                                             {"bar", "Bar"}, {"shipitems", "Ship Items"},
                                                             {"mechanic", "Mechanic"}};
        // The locations are made in the caller's order, and a name not in the table is passed over
        // without a word. The display, not this order, must sort the tabs.
        for (const auto& wanted : locations)
            for (const auto& [type, display] : names)
                if (wanted == display) {
                    auto location = docked::TradeLocation::create();
                    location->type = type;
                    location->typeDisplayName = display;
                    location->doWindow = true;
                }
        return s;
    }
    // Reads the tabs by where they stand and not by how the map stores them. A smaller y is higher
    // on the screen, so sorting by y lists them from the top.
    std::vector<std::string> tabsFromTop(const PlayerUserInterface& ui) const {
        std::vector<std::pair<double, std::string>> byY;
        for (const auto& [name, button] : *ui.interfaceTabs) byY.emplace_back(button->position->y, name);
        std::sort(byY.begin(), byY.end());
        std::vector<std::string> names;
        for (const auto& entry : byY) names.push_back(entry.second);
        return names;
    }
    void clickOn(const qor::game::Entity& e) {
        // Presses at the entity's centre and lets exactly one tick handle it, so checks after a
        // click see the state one tick later. The release is seen by the tick after that.
        press(static_cast<int>(e.position->x), static_cast<int>(e.position->y));
        tick();
        release();
    }
};

// Neither alphabetical nor the order on the screen, so a display that merely kept this order would
// fail.
const std::vector<std::string> ALL_LOCATIONS = {"Ships", "Market", "Ship Items", "Bar", "Mechanic"};

}  // namespace

TEST_F(Display, EachKindOfSceneGetsItsElements) {
    ship(1, 1);
    struct Row {
        const char* kind;
        // A function and not a ready scene, so each scene becomes current just before its display
        // is made.
        std::function<void()> enterScene;
        bool console, extension, warnings, marquee, wanted, sideButtons, icons;
    };
    const Row rows[] = {
        {"map", [&] { map(); }, true, true, true, false, true, true, false},
        {"port", [&] { port(false, {"Market"}); }, true, false, false, true, false, true, true},
        {"dead dock", [&] { port(true); }, true, false, false, false, false, false, false},
        {"battle", [&] { enter(scenes::BattleScene::create()); }, true, false, false, false, false, false, true},
    };
    // The ship has a bay and a device in every row, so missing icons on the map and at the dead
    // dock are the scene's doing.
    for (const auto& r : rows) {
        r.enterScene();
        auto ui = PlayerUserInterface::create();
        EXPECT_EQ(ui->getImage() != nullptr, r.console) << r.kind;
        EXPECT_EQ(ui->children && !ui->children->empty(), r.extension) << r.kind;
        EXPECT_TRUE(ui->portraitDisplay && ui->cashDisplay) << r.kind;
        EXPECT_EQ(ui->cargoWarning != nullptr, r.warnings) << r.kind;
        EXPECT_EQ(ui->marquee != nullptr, r.marquee) << r.kind;
        EXPECT_EQ(ui->wantedDisplay != nullptr, r.wanted) << r.kind;
        EXPECT_EQ(ui->dockButton != nullptr, r.sideButtons) << r.kind;
        EXPECT_EQ(ui->interfaceTabs != nullptr, r.sideButtons) << r.kind;
        EXPECT_EQ(ui->menuButton != nullptr, r.sideButtons) << r.kind;
        EXPECT_EQ(!ui->abilityIcons.empty(), r.icons) << r.kind;
        EXPECT_TRUE(ui->reputationDisplay && ui->experienceBar && ui->healthBar) << r.kind;
        // The warnings column also marks the map, the one scene where the bars sit 62 lower. In
        // both layouts the health bar is 5 above the experience bar.
        EXPECT_EQ(ui->experienceBar->position->y, r.warnings ? 592 : 530) << r.kind;
        EXPECT_EQ(ui->healthBar->position->y, r.warnings ? 587 : 525) << r.kind;
    }
    // The battle of the last row is still the current scene here.
    EXPECT_EQ(PlayerUserInterface::create()->kind, Kind::Battle);
}

TEST_F(Display, TheOverviewShowsNothingAndDoesNothing) {
    map(false);
    auto ui = PlayerUserInterface::create();
    EXPECT_EQ(ui->kind, Kind::Overview);
    EXPECT_FALSE(ui->getImage());
    EXPECT_FALSE(ui->playerDefinition);
    // A change that another display would show; the ticks prove that updating builds nothing
    // either.
    world->player->money = 99;
    tick(3);
    EXPECT_EQ(count<qor::game::Entity>(), 1u) << "only the display itself";
}

TEST_F(Display, TheIconAreaOfABattleWithTwoBaysAndThreeDevices) {
    ship(2, 3);
    enter(scenes::BattleScene::create());
    auto ui = PlayerUserInterface::create();
    ASSERT_EQ(ui->abilityIcons.size(), 6u) << "two bays, three devices and the flee device";
    const double half = ui->abilityIcons[0]->getWidth() / 2;
    // Left edges of the icons. Slots are 54 apart and a new group adds 26: the bays stand at 133
    // and 187, then 187 + 54 + 26 = 267 starts the devices, and 375 + 54 + 26 = 455 is the flee
    // device.
    const double xs[] = {133, 187, 267, 321, 375, 455};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& icon = *ui->abilityIcons[i];
        EXPECT_EQ(icon.position->x, xs[i] + half) << i;
        EXPECT_EQ(icon.position->y, 560) << i << ": the names on the icons clear the console's rim";
        EXPECT_EQ(icon.number, static_cast<int>(i));
        EXPECT_EQ(icon.activated, i == 0) << "the first starts selected";
        // Only the two bays can be selected; devices and the flee device cannot.
        EXPECT_EQ(icon.activateable, i < 2);
    }
    EXPECT_EQ(ui->abilityIcons[5]->definition, ui->fleeDefinition);

    const double cap = widthOf("abilitycapleft.png");
    std::vector<double> offsets;
    for (const auto& c : *ui->abilityBarBacking->children) offsets.push_back(c->childOffsetX);
    // A left and a right cap for each group, the left one placed its own width before the start.
    // Two bays span 16 to 124, which is 2 x 54, three devices 150 to 312, and the next group
    // begins 26 later. The flee group is also three slots wide, 338 to 500, though it holds one
    // icon.
    const std::vector<double> expected = {16 - cap, 124, 150 - cap, 312, 338 - cap, 500};
    EXPECT_EQ(offsets, expected);
    // The caps hang from the backing's lower edge: half its height down from the centre, then up
    // by one and a half cap heights, 10 and the lift of the icon row.
    EXPECT_EQ(ui->abilityBarBacking->children->front()->position->y + 0, ui->abilityBarBacking->position->y +
              heightOf("abilitybacking0001.png") / 2 - 1.5 * heightOf("abilitycapleft.png") - 10 -
                                                                           PlayerUserInterface::ICON_ROW_LIFT);
}

TEST_F(Display, AQuestBattleWithoutFlightHasNoFleeIconButKeepsItsCaps) {
    ship(1, 1);
    auto battle = enter(scenes::BattleScene::create());
    // Set before the display is made, since whether there is a flee icon is decided as the icons
    // are built.
    battle->questBattle = true;
    auto ui = PlayerUserInterface::create();
    EXPECT_EQ(ui->abilityIcons.size(), 2u);
    // Three groups with two caps each, although the flee group is empty.
    EXPECT_EQ(ui->abilityBarBacking->children->size(), 6u);

    battle->allowFleeInQuest = true;
    // Backing and cap are held here because the rebuild replaces the display's own pointers, and
    // their removal could not be checked otherwise.
    const auto oldBacking = ui->abilityBarBacking;
    const auto oldCap = oldBacking->children->front();
    ui->createIcons();
    EXPECT_TRUE(oldBacking->_removed && oldCap->_removed) << "a rebuild takes down the old icon area";
    EXPECT_EQ(ui->abilityIcons.size(), 3u);
    // The count leaves out removed entities, so three means that the two earlier icons are gone.
    EXPECT_EQ(count<gui::LargeIcon>(), 3u) << "a rebuild replaces the icons";
    EXPECT_EQ(ui->abilityBarBacking->children->size(), 6u);
}

TEST_F(Display, APortBuildsOnlyWeaponAndDeviceGroupsWithoutNoShip) {
    port(false, {"Market"});
    auto ui = PlayerUserInterface::create();
    // Without a ship the groups still get a width of three slots each, but no icons. The third
    // count is for the flee group, which a port does not show, hence four caps below and not six.
    EXPECT_EQ(ui->slotCounts, (std::vector<int>{3, 3, 3})) << "no ship: three of each";
    EXPECT_TRUE(ui->abilityIcons.empty());
    EXPECT_EQ(ui->abilityBarBacking->children->size(), 4u) << "caps for the two groups of a port";
}

TEST_F(Display, TabsReadFromTheTopInTheirOrder) {
    map();
    auto onMap = PlayerUserInterface::create();
    EXPECT_EQ(tabsFromTop(*onMap), (std::vector<std::string>{"Player", "Factions", "Cargo", "Map", "Missions"}));
    EXPECT_TRUE(onMap->menuButton) << "five tabs leave room for Menu";

    // The description is what adds the Port Info tab: three general tabs, five locations and Port
    // Info make nine.
    port(false, ALL_LOCATIONS, "A port of call.");
    auto inPort = PlayerUserInterface::create();
    EXPECT_EQ(tabsFromTop(*inPort), (std::vector<std::string>{"Player", "Factions", "Missions", "Port Info", "Bar",
                                                              "Market", "Mechanic", "Ship Items", "Ships"}));
    EXPECT_FALSE(inPort->menuButton) << "nine tabs with Dock and Pirate make eleven side buttons";
    EXPECT_EQ(inPort->dockButton->name, "Leave");
    const double h = inPort->pirateButton->getHeight();
    // The column is stacked upward from y 390: Pirate one button height above it, then the last
    // tab another height and a divider higher.
    EXPECT_EQ(inPort->interfaceTabs->at("Ships")->position->y, inPort->pirateButton->position->y - h - inPort->dividerSize);
    EXPECT_EQ(inPort->pirateButton->position->y, 390 - h);

    // The same port without a description has eight tabs, ten side buttons with Dock and Pirate,
    // and so Menu still fits.
    port(false, ALL_LOCATIONS);
    EXPECT_TRUE(PlayerUserInterface::create()->menuButton) << "eight tabs: there is room";
}

TEST_F(Display, TabStringsSortWithoutRegardToCase) {
    port();
    auto ui = PlayerUserInterface::create();
    struct Case {
        const char *a, *b;
        int order;
    };
    // The names differ at the fifth letter, where the space of "Ship Items" comes before the "s"
    // of "Ships". The result is -1, 0 or 1, and 0 means equal apart from case.
    for (const Case c : {Case{"Ship Items/x", "Ships/x", -1}, Case{"Ships/x", "Ship Items/x", 1},
                         Case{"market/x", "MARKET/x", 0}, Case{"Bar/x", "Market/x", -1}})
        EXPECT_EQ(ui->sortTabStrings(c.a, c.b), c.order) << c.a << " " << c.b;
}

TEST_F(Display, TabsOpenSwitchAndCloseTheirPanels) {
    port(false, {"Market", "Bar"});
    auto ui = WatchedDisplay::create();
    // Starts away from the side buttons, so that none is under the pointer before the first click.
    moveTo(600, 100);
    settle();
    const auto market = ui->interfaceTabs->at("Market");
    clickOn(*market);
    ASSERT_EQ(ui->activeTab, market);
    ASSERT_TRUE(ui->tabResult);
    ASSERT_TRUE(ui->closePanelButton);
    EXPECT_TRUE(ui->pirateButton->isHidden());
    EXPECT_EQ(ui->closePanelButton->position->y, ui->pirateButton->position->y) << "Close where Pirate stood";
    EXPECT_TRUE(market->button->selected);
    // Every tab is locked while a panel is open, so passing the pointer over the column does not
    // resize them.
    for (const auto& [name, tab] : *ui->interfaceTabs) EXPECT_TRUE(tab->locked) << name;

    // Both are kept here because the display lets go of its own pointers when it switches or
    // closes.
    const auto firstPanel = ui->tabResult;
    const auto close = ui->closePanelButton;
    clickOn(*ui->interfaceTabs->at("Bar"));
    EXPECT_EQ(ui->activeTab, ui->interfaceTabs->at("Bar")) << "switched in the same tick";
    EXPECT_TRUE(firstPanel->_removed);
    // The same object, not a new one: switching replaces the panel but does not go through a
    // close.
    EXPECT_EQ(ui->closePanelButton, close) << "the Close button stays";
    EXPECT_FALSE(market->button->selected);

    clickOn(*ui->interfaceTabs->at("Bar"));
    EXPECT_FALSE(ui->activeTab) << "the open tab clicked again closes it";
    EXPECT_FALSE(ui->closePanelButton);
    EXPECT_TRUE(close->_removed);
    EXPECT_FALSE(ui->pirateButton->isHidden());
    // Closing starts the pause at 100, and one tick has already been taken off it.
    EXPECT_EQ(ui->pirateButton->mouseOverHack, 100 - 1);
    EXPECT_EQ(ui->opened, (std::vector<std::string>{"Market", "Bar"}));

    // A panel that removes itself closes its tab on the next tick.
    ui->setActiveTabByName("Market");
    // Removed from outside, as when a panel closes itself. The display only notices on its next
    // update, so the tick is needed before the checks.
    ui->tabResult->remove();
    tick();
    EXPECT_FALSE(ui->activeTab);
    EXPECT_FALSE(ui->closePanelButton);
}

TEST_F(Display, TabClicksWaitWhileAPromptHoldsTheInterface) {
    port(false, {"Market"});
    auto ui = WatchedDisplay::create();
    moveTo(600, 100);
    settle();
    scene->guiLayerPush();
    // Longer than the 5 ticks in which clicks are ignored after a change of level, so the refusal
    // below is due to the prompt and not to that wait.
    tick(10);
    clickOn(*ui->interfaceTabs->at("Market"));
    EXPECT_FALSE(ui->activeTab);
    EXPECT_TRUE(ui->opened.empty());
}

TEST_F(Display, OpeningByNameNeedsATabOfThatName) {
    port(false, {"Market"});
    auto ui = WatchedDisplay::create();
    ui->setActiveTabByName("Market");
    const auto open = ui->tabResult;
    // An unknown name must neither open a panel nor close the open one.
    ui->setActiveTabByName("Shipyard");
    EXPECT_EQ(ui->tabResult, open) << "a name without a tab changes nothing";
    EXPECT_EQ(ui->opened.size(), 1u);

    // A battle's display has no tabs at all, so the call must also cope with a missing tab list.
    enter(scenes::BattleScene::create());
    auto inBattle = PlayerUserInterface::create();
    inBattle->setActiveTabByName("Market");
    EXPECT_FALSE(inBattle->activeTab);
}

TEST_F(Display, ThePortsMarketTabOpensTheMarketAndKeepsItOpen) {
    port(false, {"Market"});
    auto ui = PlayerUserInterface::create();
    ui->setActiveTabByName("Market");
    // Uses the real display here, so the panel's type shows that the tab name leads to the right
    // one.
    EXPECT_TRUE(std::dynamic_pointer_cast<panels::CommodityMarket>(ui->tabResult));
    // A panel that removed itself on its first update would close the tab here.
    tick();
    EXPECT_TRUE(ui->activeTab);
    EXPECT_TRUE(ui->closePanelButton);
}

TEST_F(Display, FiguresAndWarningsFollowThePlayer) {
    ship(1, 1);
    map();
    auto ui = PlayerUserInterface::create();
    world->player->money = 1234567;
    // A reference to the hull the display reads, so changes made here show after the next tick.
    auto& hull = *world->player->ships.front();
    hull.totalHealth = 200;
    hull.health = 50;
    hull.cargoSpace = 10;
    tick();
    EXPECT_EQ(textOf(*ui->cashDisplay), "$1,234,567");
    // 50 of 200 health is a quarter of the bar.
    EXPECT_EQ(ui->healthBar->progress, 0.25);
    struct Case {
        int cargoSpace;
        bool warned;
    };
    // The two sides of the limit: no space left warns, a single unit does not.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        hull.cargoSpace = c.cargoSpace;
        tick();
        EXPECT_EQ(!ui->cargoWarning->isHidden(), c.warned) << c.cargoSpace;
    }
    EXPECT_TRUE(ui->sabotageWarning->isHidden());
    world->player->beingSabotaged = true;
    tick();
    EXPECT_FALSE(ui->sabotageWarning->isHidden());
}

TEST_F(Display, ThePirateButtonSwitchesPiracyButNotUnderAPrompt) {
    map();
    auto ui = PlayerUserInterface::create();
    moveTo(600, 100);
    settle();
    clickOn(*ui->pirateButton);
    EXPECT_TRUE(world->player->pirating);
    // The picture is set in an update, so it is checked one tick after the click has switched the
    // flag.
    tick();
    EXPECT_EQ(ui->pirateButton->icon->getImage(), qor::resource::Resources::getImage("pirating-on.png"));

    // Up and down again leaves the level as it was, but the change itself starts the wait for
    // clicks anew.
    scene->guiLayerPush();
    scene->guiLayerPop();
    clickOn(*ui->pirateButton);
    EXPECT_TRUE(world->player->pirating) << "ignored within 5 ticks of a change of level";
    // With the tick of the ignored click this makes six, past the wait, so the next click counts.
    tick(5);
    clickOn(*ui->pirateButton);
    EXPECT_FALSE(world->player->pirating);
}

TEST_F(Display, TheDockButtonShowsOnlyWhereTheShipCanLand) {
    map();
    auto icon = galaxy::PlayerShipIcon::create();
    // The display is given the ship's icon, from which it learns where the ship stands.
    auto ui = PlayerUserInterface::create(icon);
    EXPECT_EQ(ui->dockButton->name, "Dock");
    settle();
    EXPECT_TRUE(ui->dockButton->isHidden()) << "standing on no planet";
    // A target alone is not enough: the button stays hidden until the ship can land there.
    icon->target = galaxy::PlanetIcon::create();
    tick();
    EXPECT_TRUE(ui->dockButton->isHidden()) << "flying";
}

TEST_F(Display, APortRebuildsItsIconsWhenTheShipChanges) {
    ship(1, 1);
    port(false, {"Market"});
    auto ui = PlayerUserInterface::create();
    // A copy of the list. Comparing it later compares pointers, so equal means the very same icons
    // and not merely as many.
    const auto before = ui->abilityIcons;
    tick();
    EXPECT_EQ(ui->abilityIcons, before) << "nothing changed";
    ship(2, 1);  // a new ship bought
    tick();
    // Two bays and one device; a port adds no flee icon.
    EXPECT_EQ(ui->abilityIcons.size(), 3u);
    EXPECT_TRUE(before.front()->_removed);
    world->player->ships.front()->bridge[0] = nullptr;  // a slot emptied
    // Asked directly, without a tick, because an update would act on the change and rebuild the
    // icons.
    EXPECT_TRUE(ui->checkChangedBridge());
}

TEST_F(Display, ThePortsNewsTakesUpToFiveSystemLines) {
    for (const int lines : {3, 8}) {
        auto s = port(false, {"Market"});
        s->definition->ads = {"Local news."};
        s->definition->solarSystem = std::make_shared<definitions::world::SpaceMapDefinition>();
        for (int i = 0; i < lines; ++i) s->definition->solarSystem->ads.push_back("System news " + std::to_string(i));
        auto ui = PlayerUserInterface::create();
        // The marquee's own tick phase, the picks, then the contributor's chance.
        const int picks = std::min(lines, 5);
        // One value for the tick phase and one for each pick, all zero, then 0.1, which is low
        // enough to add the contributor's line. That makes 5 values for three lines and 7 for
        // eight, and their order must match the order in which the marquee draws them.
        std::vector<double> draws(static_cast<std::size_t>(1 + picks), 0.0);
        draws.push_back(0.1);
        core::PlainRandom::script(draws);
        // The display has already made a marquee with unscripted values, so it is built again now
        // that the script is in place.
        ui->createMarquee();
        const auto& pool = ui->marquee->sentencePool;
        // The local line, the picks and the contributor's line: 5 for three system lines, 7 for
        // eight.
        ASSERT_EQ(pool.size(), 1u + static_cast<std::size_t>(picks) + 1u) << lines;
        EXPECT_EQ(pool.front(), "Local news.");
        // A draw of zero picks the first line each time, so the pool repeats it; picked lines are
        // not taken out.
        EXPECT_EQ(pool[1], "System news 0") << "the same line may be picked again";
        EXPECT_EQ(pool[static_cast<std::size_t>(picks)], "System news 0");
    }
}

TEST_F(Display, ToolTipLabelsByScene) {
    enter(scenes::BattleScene::create());
    auto ui = PlayerUserInterface::create();
    EXPECT_EQ(*ui->toolTipText(), (std::vector<std::string>{"Menu", "Flee", "Drop Cargo"}));
    // Compares the pointers, not the texts: the second call must return the list made by the
    // first.
    EXPECT_EQ(ui->toolTipText(), ui->toolTipText()) << "kept";
}
