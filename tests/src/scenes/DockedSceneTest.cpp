// The port scene on a small "trade.dat" of its own: what the backdrop's picture names turn
// into, the extra data with its bad values, a dock without a record, the automatic repair,
// the take-off by Esc, and the hot keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"
#include "gui/SaveProblemNotify.h"
#include "base/SavedData.h"
#include "objects/Asteroid.h"
#include "objects/DockedShipPad.h"
#include "particles/Emitter.h"
#include "panels/CommodityMarket.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageTakeOff.h"
#include "dialog/DialogClassAsteroidLand.h"
#include "scenes/DockedScene.h"
#include "scenes/GameScene.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"

using scenes::DockedScene;

namespace {

const char* const TRADE = R"([0]
extradata=asteroids=25\newline\fog=[255, 256, -1, 511, 1, 2, 3, 4]\newline\name=Pell
background=portbattle7.png
image1=bar-mechanic-icon.png
pos1=100,500
image2=fancyicon.png
pos2=200,500
image3=dock-smallshippad.png
pos3=300,500
image4=smokespawner.png
image5=snowy-smokespawner-snowspawner.png
image6=dock-lamp0001.png
image7=firesmoke.png
[1]
extradata=asteroids=lots\newline\fog=[1, 2, 3]\newline\faction=2
background=nobattle.png
)";

// gtest builds a new fixture for each test, so a test may damage the ship, spend the money or move
// the save folder without touching the next one's members. What lives in statics is not covered by
// that and is put back in TearDown or by the test itself.
class Port : public ::testing::Test {
protected:
    support::HeadlessPlatform platform{960, 600};
    support::DataFolder data;
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<definitions::ship::ShipDefinition> ship;

    // The order matters: the data files are written before the world is loaded and before a scene
    // is made. The GameScene goes in at the bottom of the stack, so that a port which takes off or
    // is popped uncovers another scene.
    void SetUp() override {
        data.write("trade.dat", TRADE);
        data.sheet({"portbattle7.png", "bar-mechanic-icon.png", "fancyicon.png", "dock-smallshippad.png",
                    "smokespawner.png", "snowy-smokespawner-snowspawner.png", "dock-lamp0000.png", "dock-lamp0001.png",
                    "firesmoke.png", "asteroid0000.png", "asteroid_bg0000.png", "asteroid_rbg0000.png"});
        world = support::loadedWorld();
        ship = std::make_shared<definitions::ship::ShipDefinition>();
        // The repair table below rests on this price and on the full hull of 100: with half the
        // hull gone the price comes to exactly 100. Change either and its rows at 50 and 100 money
        // no longer stand on the two sides of the limit.
        ship->cargoSpace = 50;
        ship->price = 10000;
        ship->totalHealth = ship->health = 100;
        world->player->ships = {ship};
        world->player->money = 1000;
        machine = qor::Machine::create(960, 600);
        machine->pushScene(scenes::GameScene::create());
        tick();
    }
    // Both are reached through statics that outlive the fixture object. They are reset here and
    // not left to destructors, while the platform and the data folder still exist, since gtest
    // destroys the members after TearDown.
    void TearDown() override {
        qor::Machine::reset();
        base::SavedData::reset();
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            // The step is copied before it is called, so a step that replaces machine->cycle does
            // not destroy the function it is running in. The test for an empty one matters too, as
            // calling an empty function would throw.
            if (const auto step = machine->cycle) step();
        }
    }
    // Puts a port on top of the stack, with the record and the world number set before the push so
    // that the scene finds them when it initialises. The same number picks the section of TRADE.
    // The port comes back already ticked, so timings counted in a test start after the landing.
    std::shared_ptr<DockedScene> land(int number, bool dead = false) {
        auto dock = std::make_shared<definitions::world::DockLocationDefinition>();
        dock->number = number;
        dock->fullName = "Pell Orbital";
        dock->dead = dead;
        auto port = DockedScene::create();
        port->definition = dock;
        port->worldNumber = number;
        machine->pushScene(port);
        // Stops at the first tick that finds the port initialised. The limit of 50 keeps a port
        // that never gets there from hanging the run; nothing is asserted here, so the caller's
        // own checks would then fail.
        for (int i = 0; i < 50 && !port->initialised; ++i) tick();
        return port;
    }
    static void pressKey(int code) { qor::InputManager::keyboard->HandleKeyDown(code); }
    static void releaseKey(int code) { qor::InputManager::keyboard->HandleKeyUp(code); }
    // Holds the key down for exactly one tick and lets go after it. The checks that follow a hit
    // therefore see the state one tick after the press, and two hits in a row are one tick apart.
    void hit(int code) {
        pressKey(code);
        tick();
        releaseKey(code);
    }
    template <class T>
    int count(DockedScene& s) {
        int n = 0;
        // The list can still hold entities already marked as removed, so those add 0 and the
        // others 1.
        for (const auto& e : *s.entities->every<T>()) n += !e->_removed;
        return n;
    }
    // The save is looked for in the data folder, the same folder that the tests with a failing
    // save set again at their end.
    std::string savePath() const { return data.path() + "/save.dat"; }
    // A port that has asked to leave can still be the current scene, so its removeFromStack flag
    // is read as well. The answer is also false for a port that another scene covers.
    bool onStack(const std::shared_ptr<DockedScene>& s) const { return qor::Machine::currentScene == s && !s->removeFromStack; }
};

}  // namespace

// A name without a type word, such as fancyicon.png, gives two empty strings. That result is what
// leaves image2 of TRADE a plain picture in the test of the whole backdrop.
TEST(PortNames, TheLastTypeWordOfAPictureNameWins) {
    struct Case {
        const char* name;
        const char* type;
        const char* tab;
    } cases[] = {
        {"commodities-icon.png", "commodities", "Market"}, {"shipbuilder-icon.png", "shipbuilder", "Ships"},
        {"bar-icon.png", "bar", "Bar"},                    {"shipitems-icon.png", "shipitems", "Ship Items"},
        {"mechanic-icon.png", "mechanic", "Mechanic"},     {"bar-mechanic-icon.png", "mechanic", "Mechanic"},
        {"fancyicon.png", "", ""},
    };
    for (const auto& c : cases) {
        const auto [type, tab] = DockedScene::locationType(c.name);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(tab, c.tab) << c.name;
    }
}

TEST(PortExtraData, ColoursWrapAtTwoHundredFiftySixAndListsLoseTheirBrackets) {
    // The first part lands in the highest byte: 255 is FF, 256 wraps to 00, -1 wraps to FF and 511
    // is 256 + 255, so FF again. Together they read FF 00 FF FF.
    EXPECT_EQ(DockedScene::combineStrings("255", "256", "-1", "511"), 0xFF00FFFFu);
    EXPECT_EQ(DockedScene::combineStrings("x", "1", "2", ""), 0x00010200u) << "a text that is no number counts as 0";
    // The spaces around the 2 go along with the brackets. An empty text gives an empty list, not a
    // list holding one empty text, so a caller can count the parts.
    EXPECT_EQ(DockedScene::parseArraySyntax("[1, 2 ,3]"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(DockedScene::parseArraySyntax("").empty());
    core::DynMap section;
    // In this ordinary literal the backslashes are doubled, to give the same separator as the raw
    // string above. An entry is split at its first equals sign, so the name keeps its second one;
    // junk has none and is dropped, which leaves two entries.
    section.set("extradata", std::string("asteroids= 4 \\newline\\name=Pell = Orbital\\newline\\junk"));
    const auto extra = DockedScene::getExtraData(section);
    EXPECT_EQ(extra.at("asteroids"), "4");
    EXPECT_EQ(extra.at("name"), "Pell = Orbital");
    EXPECT_EQ(extra.size(), 2u);
}

TEST_F(Port, TheBackdropsNamesBecomeLocationsPadsEmittersAndAnimations) {
    const auto port = land(0);
    int layers[3] = {0, 0, 0};
    for (const auto& e : *port->entities->every<objects::Asteroid>()) {
        // The layer is held by a weak pointer. An asteroid whose layer is gone gets an empty name
        // and counts in none of the three, so the sums below would fall short and show it.
        const auto name = e->layer.lock() ? e->layer.lock()->name : std::string();
        layers[0] += name == "AfterPlayer";
        layers[1] += name == "Background";
        layers[2] += name == "Base";
    }
    // The three counts, 11 + 10 + 4, add up to the 25 that the extra data asks for.
    EXPECT_EQ(layers[0], 11);
    EXPECT_EQ(layers[1], 10);
    EXPECT_EQ(layers[2], 4);

    ASSERT_EQ(port->locations.size(), 1u) << "the plain icon stays a picture";
    EXPECT_EQ(port->locations[0]->type, "mechanic");
    EXPECT_EQ(port->locations[0]->typeDisplayName, "Mechanic");
    // The x of pos1 is 100, so the location does not stand at the raw number from the file but 20
    // to the right of it.
    EXPECT_DOUBLE_EQ(port->locations[0]->position->x, 120);
    EXPECT_DOUBLE_EQ(port->locations[0]->scaleX, 1) << "a location keeps its own scale";
    EXPECT_FALSE(port->hasCommodity());

    ASSERT_EQ(count<objects::DockedShipPad>(*port), 1);
    // The pad comes from image3, dock-smallshippad.png; the ship's picture is that name without
    // "pad".
    EXPECT_EQ(std::dynamic_pointer_cast<objects::DockedShipPad>(port->entities->every<objects::DockedShipPad>()->front())
                  ->shipName,
              "dock-smallship.png");
    std::vector<std::string> kinds;
    for (const auto& e : *port->entities->every<particles::Emitter>())
        kinds.push_back(std::static_pointer_cast<particles::Emitter>(e)->emitType);
    // Image4 gives the smoke. The name of image5 holds both spawner words and still makes a single
    // emitter, of the later word. The order is that of the image numbers, and firesmoke.png adds
    // no emitter.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Smoke", "Snow"}));

    int animated = 0, fires = 0;
    for (const auto& e : *port->entities->every<qor::game::Entity>()) {
        // The walk over all entities also meets those that carry no picture name, so the name is
        // asked for after its presence is known.
        if (e->_removed || !e->vars->exists("imageName")) continue;
        const auto name = e->vars->get("imageName").str();
        animated += e->animator != nullptr;
        fires += name == "firesmoke.png";
    }
    EXPECT_EQ(animated, 1) << "the lamp";
    EXPECT_EQ(fires, 0) << "fires burn only in the last act";
    EXPECT_TRUE(port->fogLayer);
    // The name comes from the extra data. The dock's own full name is "Pell Orbital", so the check
    // tells the two sources apart.
    EXPECT_EQ(port->name, "Pell");
    ASSERT_TRUE(port->nameDisplay);
    EXPECT_LT(port->descendCameraY, -590) << "the camera starts high and descends";
}

TEST_F(Port, BadExtraDataAndAMissingRecordLeaveAPlainPortThatCanTakeOff) {
    // Section 1 has no name entry, and the port does not fall back on the dock's full name: its
    // name stays empty and no banner is made. The word "lots" gives no asteroids instead of an
    // error.
    const auto bad = land(1);
    EXPECT_EQ(count<objects::Asteroid>(*bad), 0);
    EXPECT_FALSE(bad->fogLayer) << "three colour parts are no fog";
    EXPECT_TRUE(bad->name.empty());
    EXPECT_FALSE(bad->nameDisplay);

    // This port is pushed over the first one, so when it has gone the other is there to be
    // uncovered. The check at the end therefore asks just that it is no longer the current scene.
    const auto none = land(9);
    EXPECT_TRUE(none->locations.empty());
    tick(10);
    hit(qor::Key::ESCAPE);
    EXPECT_EQ(none->flyingOff, 2) << "Esc starts the take-off";
    // No second Esc is pressed here, so the flight has to run out by itself within these ticks.
    tick(600);
    EXPECT_NE(qor::Machine::currentScene, none) << "and it ends";
}

TEST_F(Port, EscStartsTheTakeOffWithASaveAndASecondEscLeavesAfterFiveTicks) {
    // Saving is made available before the port lands, since the landing itself writes the first
    // save.
    base::SavedData::available = true;
    const auto saved = base::SavedData::getSingleton();
    ASSERT_TRUE(saved);
    const auto port = land(0);
    EXPECT_TRUE(std::filesystem::exists(savePath())) << "the landing save";
    // The landing's file is deleted, so that a file found after Esc can only be the one the
    // take-off wrote.
    std::filesystem::remove(savePath());
    tick(20);
    hit(qor::Key::ESCAPE);
    EXPECT_EQ(port->flyingOff, 2);
    EXPECT_TRUE(std::filesystem::exists(savePath())) << "the take-off save";
    // Counted from the first Esc, this press falls in the second tick. Three more ticks and the
    // third press make six, which is past the five the port waits before Esc may cut the flight
    // short.
    hit(qor::Key::ESCAPE);
    EXPECT_TRUE(onStack(port)) << "too early to leave";
    tick(3);
    hit(qor::Key::ESCAPE);
    EXPECT_FALSE(onStack(port));
}

TEST_F(Port, ALandingSaveThatFailsIsToldWithTheFolderAndTheReason) {
    base::SavedData::available = true;
    ASSERT_TRUE(base::SavedData::getSingleton());
    // No one, root included, can make a folder inside a plain file.
    std::ofstream(data.path() + "/plain") << "a file";
    // A path that runs through a plain file can't be created, and the system's own words for that
    // error end the message below. The folder is set before the landing, as that is when the save
    // is tried.
    const std::string folder = data.path() + "/plain/saves";
    platform::Files::setSaveDir(folder);
    const auto port = land(0);
    ASSERT_EQ(count<gui::SaveProblemNotify>(*port), 1);
    const auto notice = std::static_pointer_cast<gui::SaveProblemNotify>(port->entities->every<gui::SaveProblemNotify>()->front());
    EXPECT_EQ(notice->heading, "Game Not Saved");
    EXPECT_EQ(notice->message, "The game could not be saved in " + folder + ": Not a directory.");
    // The save folder is a static setting, so it is pointed back at the test's own folder and not
    // left on the broken path.
    platform::Files::setSaveDir(data.path());
}

// Told as at landing; the ship waits in port until the player has closed the notice.
TEST_F(Port, ATakeOffSaveThatFailsIsToldAndTheShipLeavesOnceItIsClosed) {
    base::SavedData::available = true;
    ASSERT_TRUE(base::SavedData::getSingleton());
    const auto port = land(0);
    // The landing must save well first. With no notice open at this point, the one counted after
    // Esc can only come from the take-off, and the folder is broken after this check for that
    // reason.
    ASSERT_EQ(count<gui::SaveProblemNotify>(*port), 0);
    std::ofstream(data.path() + "/plain") << "a file";
    const std::string folder = data.path() + "/plain/saves";
    platform::Files::setSaveDir(folder);
    tick(20);
    hit(qor::Key::ESCAPE);
    EXPECT_EQ(port->flyingOff, 0) << "not before the player has read it";
    ASSERT_EQ(count<gui::SaveProblemNotify>(*port), 1);
    const auto notice = std::static_pointer_cast<gui::SaveProblemNotify>(port->entities->every<gui::SaveProblemNotify>()->front());
    EXPECT_EQ(notice->heading, "Game Not Saved");
    EXPECT_EQ(notice->message, "The game could not be saved in " + folder + ": Not a directory.");
    tick(3);
    EXPECT_EQ(port->flyingOff, 0);

    hit(qor::Key::ESCAPE);  // closes it, and the ship takes off once it has faded
    tick(40);
    // The folder is still broken here, so a second try at saving would have brought another
    // notice.
    EXPECT_EQ(count<gui::SaveProblemNotify>(*port), 0) << "no second save, no second notice";
    EXPECT_GE(port->flyingOff, 1);
    // Ten more ticks carry the flight past the time in which Esc is still refused, so the next
    // press leaves the port.
    tick(10);
    hit(qor::Key::ESCAPE);
    EXPECT_FALSE(onStack(port));
    platform::Files::setSaveDir(data.path());
}

TEST_F(Port, TheAutomaticRepairChargesItsPriceOrNothingAtTheFreeDock) {
    struct Case {
        // The two "after" values are what a repaired ship should show. A row whose captain can't
        // have the repair is checked against its own money and health instead, so the first row
        // expects 50 and 50.
        int dock, money, finishedQuest;
        double health;
        int moneyAfter;
        double healthAfter;
    } cases[] = {
        {0, 50, 0, 50, 0, 100},    // half the hull costs 20000 x 0.01 x 1/2 = 100: too dear
        {0, 100, 0, 50, 0, 100},   // exactly the money
        {2, 0, 103, 50, 0, 100},   // free at dock 2 once mission 103 is done
        {2, 0, 0, 50, 0, 50},      // not before
        {0, 1000, 0, 100, 1000, 100},  // nothing to repair
    };
    for (const auto& c : cases) {
        world->player->money = c.money;
        // The rows share one player. Without this the mission finished in the third row would
        // still count in the fourth, which needs it undone.
        world->player->finishedQuests.clear();
        if (c.finishedQuest) world->player->setQuestFinished(c.finishedQuest);
        // Set anew for each row, so that the zero below is shown to hold also where the hull stays
        // at 50.
        world->player->sabotagedEnginesTimer = 7;
        ship->health = c.health;
        const auto port = land(c.dock);
        tick(120);
        // True for a repair at its price, for a free one and for a ship that needs none. For
        // example 100 money gives true and expects 0 left, while no money at dock 2 without the
        // mission gives false and expects no change.
        const bool paid = c.money >= 100 || c.finishedQuest == 103;
        EXPECT_EQ(world->player->money, paid ? c.moneyAfter : c.money) << c.dock << " " << c.money;
        EXPECT_DOUBLE_EQ(ship->health, paid ? c.healthAfter : c.health) << c.dock << " " << c.money;
        EXPECT_EQ(world->player->sabotagedEnginesTimer, 0);
        // The port is popped and the stack given time to settle, so that the next row lands over
        // the GameScene again.
        machine->popScene(port);
        tick(30);
    }
}

TEST_F(Port, TheMarketKeyOpensTheMarketOnceAndNotOverAPanel) {
    const auto port = land(0);
    tick(10);
    hit(67);
    EXPECT_EQ(count<panels::CommodityMarket>(*port), 1);
    tick(10);
    // The same key again, this time with the market on top. A count of 1 shows that the port did
    // not act on it and put a second market over the first.
    hit(67);
    EXPECT_EQ(count<panels::CommodityMarket>(*port), 1) << "the open panel takes the keys";
    EXPECT_FALSE(port->nameDisplay) << "the banner goes with the first panel";
}

TEST_F(Port, EscClosesAnOpenPanelFirstAndOnlyTheNextEscTakesOff) {
    const auto port = land(0);
    tick(10);
    hit(67);
    ASSERT_EQ(count<panels::CommodityMarket>(*port), 1);
    tick(10);
    hit(qor::Key::ESCAPE);
    EXPECT_EQ(count<panels::CommodityMarket>(*port), 0) << "the panel closes";
    // Checked straight after the tick of the press: if the port also read the key that closed the
    // panel, the flight would have begun by now.
    EXPECT_EQ(port->flyingOff, 0) << "and the same press does not take off";
    tick(10);
    hit(qor::Key::ESCAPE);
    EXPECT_GT(port->flyingOff, 0);
}

TEST_F(Port, TheThirdActCountsFromTheCampaignsSecondNewActAgainstTheConfederacy) {
    // The port is never pushed. The question is answered from the world's player alone, so it can
    // be asked again after each change without landing.
    auto port = DockedScene::create();
    auto& player = *world->player;
    player.quests = {std::make_shared<definitions::quest::QuestDefinition>()};
    // Both conditions are needed. In act 1 a low standing is not enough, and in act 2 a standing
    // of 0.5 is too good; the limit lies somewhere above 0.2 and no higher than 0.5.
    const struct {
        int act;
        double confederacy;
        bool third;
    } cases[] = {{1, 0.2, false}, {2, 0.2, true}, {3, 0.2, true}, {2, 0.5, false}};
    for (const auto& c : cases) {
        player.act = c.act;
        player.factionAffiliation[0] = c.confederacy;
        EXPECT_EQ(port->inAct3(), c.third) << c.act << " " << c.confederacy;
    }
    player.quests.clear();
    EXPECT_FALSE(port->inAct3()) << "no campaign";
}

// A quest matter waiting at the dock keeps the landing's own encounters away, so that the
// quest's dialog is the one that opens: the asteroid-landing prompt of a dead dock stands in
// for them all.
TEST_F(Port, AQuestMatterAtTheDockKeepsTheLandingEncountersAway) {
    using namespace definitions::quest;
    const auto landing = std::make_shared<QuestStageLandOnPlanet>();
    // The number of the dock that each row lands at. In its row the quest's own planet is -1, so
    // the stage's planet alone has to make the match.
    landing->planet = 5;
    const auto takeOff = std::make_shared<QuestStageTakeOff>();
    const struct {
        std::shared_ptr<QuestStage> stage;
        int questPlanet;
        int prompts;
        const char* why;
    } cases[] = {
        {nullptr, -1, 1, "no quest: the prompt"},
        {landing, -1, 0, "a landing stage at this dock"},
        {takeOff, 5, 0, "a stage of its own kind, the quest's planet is this dock"},
        {takeOff, 6, 1, "the quest's planet is elsewhere"},
    };
    for (const auto& c : cases) {
        // The rows share one player, so the last row's quest is dropped before the next is given.
        // The two take-off rows even share their stage and differ in the quest's planet alone.
        world->player->quests.clear();
        if (c.stage) {
            auto quest = std::make_shared<QuestDefinition>();
            quest->stages = {c.stage};
            quest->planet = c.questPlanet;
            world->player->quests = {quest};
        }
        const auto port = land(5, true);
        EXPECT_EQ(count<dialog::DialogClassAsteroidLand>(*port), c.prompts) << c.why;
        machine->popScene(port);
        tick(30);
    }
}
