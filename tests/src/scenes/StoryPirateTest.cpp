// The story's first pirate as a captain meets it, on the game's own data, through the mouse:
// after the take-off from Calder the tracker tells of the skiff that follows the captain and
// points at it while it closes in; its fight says on the console that it cannot be fled.
// Won, the skiff is gone, the story goes on, and a pirate beaten after it is gone as well,
// instead of turning on the captain again at full health as soon as the notices close.
// Lost, one notice tells what was lost (the ship, not the mission, for the story goes on),
// the skiff leaves the pod be, and the port the pod lands at does not tell the loss again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/QuestLogic.h"
#include "base/SavedData.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "chance/ChancePanelDestroyed.h"
#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageFollowed.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/GameOver.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"
#include "support/TextBounds.h"

namespace fs = std::filesystem;

namespace {

using definitions::quest::QuestStageFollowed;

constexpr int TARROW = 1;
constexpr int CALDER = 3;  // the dock of the story's first steps, and Tarrow's shipyard
constexpr int BRANNOCK = 1;  // a lane from Calder
constexpr const char* SKIFF_STEP = "A pirate skiff has followed you out of Calder. Fight it off, or talk your way past";
constexpr const char* HARROWGATE_STEP = "Fly out to Harrowgate and hold position there.";
constexpr unsigned SEED = 7;
constexpr int FIGHT_TICKS = 12000;  // two minutes of battle at most
constexpr int SHIFT = 16;

class StoryPirate : public ::testing::Test {
protected:
    support::HeadlessPlatform platform{960, 600};
    fs::path saves = fs::temp_directory_path() / ("vellumar-story-pirate-" + std::to_string(::getpid()));
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<definitions::quest::QuestDefinition> story;

    // A captain just off Calder with the story at the step of the skiff that follows him, the
    // game started for him as Play starts it: the overview, and Tarrow's map over it.
    void SetUp() override {
        fs::remove_all(saves);
        fs::create_directories(saves);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saves.string());
        // Every sheet of the game, each page decoded when a scene shows it, as in the game.
        qor::resource::SpriteSheetCollection::create();
        qor::font::BitmapFont::init();
        core::PlainRandom::seed(SEED);
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        ASSERT_TRUE(world);
        auto& captain = *world->player;
        story = definitions::quest::QuestDefinition::getSpecific(0);
        story->mainQuest = true;
        while (story->stage < static_cast<int>(story->stages.size()) && !followedStep()) story->stage += 1;
        ASSERT_TRUE(followedStep()) << "the story has the step of the skiff that follows the captain";
        captain.quests = {story};
        captain.currentWorld = TARROW;
        captain.currentPlanet = CALDER;
        base::SavedData::available = true;
        base::SavedData::getSingleton()->profiles.push_back(world->player);
        machine = qor::Machine::create(960, 600);
        machine->activate();
        captain.runGame();
        for (int i = 0; i < 200 && !(map() && map()->playerIcon && map()->questLogic); ++i) tick();
        ASSERT_TRUE(map()) << "the captain is on Tarrow's map";
        tick(20);
    }
    void TearDown() override {
        qor::InputManager::mouse->handleMouseUp();
        qor::Machine::reset();
        base::SavedData::reset();
        platform::Files::reset();
        fs::remove_all(saves);
    }

    std::shared_ptr<QuestStageFollowed> followedStep() const {
        const auto& stages = story->stages;
        const auto at = static_cast<std::size_t>(story->stage);
        return at < stages.size() ? std::dynamic_pointer_cast<QuestStageFollowed>(stages[at]) : nullptr;
    }
    std::string stepShown() const {
        const auto& stages = story->stages;
        const auto at = static_cast<std::size_t>(story->stage);
        return at < stages.size() ? stages[at]->getInstructions() : "";
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
            if (const auto place = machine->preRenderCycle) place();
        }
    }
    static std::shared_ptr<scenes::GalaxyScene> map() {
        const auto top = std::dynamic_pointer_cast<scenes::GalaxyScene>(qor::Machine::currentScene);
        return top && top->solarSystem ? top : nullptr;
    }
    static std::shared_ptr<scenes::BattleScene> battle() {
        return std::dynamic_pointer_cast<scenes::BattleScene>(qor::Machine::currentScene);
    }
    template <class T> static std::shared_ptr<T> shown() {
        const auto scene = qor::Machine::currentScene;
        if (!scene || !scene->entities) return nullptr;
        for (const auto& e : *scene->entities->every<T>())
            if (!e->_removed && !(std::dynamic_pointer_cast<dialog::DialogPrompt>(e) &&
                                  std::static_pointer_cast<dialog::DialogPrompt>(e)->removing))
                return std::static_pointer_cast<T>(e);
        return nullptr;
    }
    // Ticks until what is asked for holds, at most `limit`; whether it held.
    template <class Test> bool runUntil(int limit, Test test) {
        for (int i = 0; i < limit; ++i) {
            if (test()) return true;
            tick();
        }
        return test();
    }
    // A click where the entity shows on the screen: its place less the camera's.
    static void click(qor::game::Entity& e) {
        const auto& camera = *e.getScene()->view->camera;
        const int x = static_cast<int>(e.getGlobalX() - camera.x);
        const int y = static_cast<int>(e.getGlobalY() - camera.y);
        auto& mouse = *qor::InputManager::mouse;
        mouse.handleMouseMove(x, y);
        mouse.handleMouseDown();
        mouse.handleMouseClick(x, y);
    }
    // The answer of the prompt on show, clicked once it has slid in.
    void answer(const std::string& option) {
        std::shared_ptr<dialog::DialogPromptStageDisplayOption> shown_;
        ASSERT_TRUE(runUntil(300, [&] {
            const auto prompt = shown<dialog::DialogPrompt>();
            shown_ = prompt ? prompt->getOptionDisplay(option) : nullptr;
            return shown_ && shown_->alpha >= 1;
        })) << "no answer " << option;
        shown_->pickByPixel = false;
        click(*shown_);
        tick();
        qor::InputManager::mouse->handleMouseUp();
        tick();
    }
    // Every text the top scene shows.
    static std::vector<std::string> textsShown() {
        std::vector<std::string> texts;
        for (const auto& t : support::laidOutTexts(*qor::Machine::currentScene)) texts.push_back(t.text);
        return texts;
    }
    static bool showsText(const std::string& text) {
        const auto texts = textsShown();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The planet of that dock on the map shown.
    static std::shared_ptr<galaxy::PlanetIcon> planet(int dock) {
        for (const auto& p : map()->allPlanets)
            if (p->definition && p->definition->number == dock) return p;
        return nullptr;
    }
    // A click on a planet: a flight there, or a landing on the one the ship is parked at.
    void clickPlanet(galaxy::PlanetIcon& p) {
        p.pickByPixel = false;
        click(p);
        tick();
        qor::InputManager::mouse->handleMouseUp();
    }
    // The skiff, once placed: the ship on the map that hunts the captain wherever he goes.
    static std::shared_ptr<galaxy::NpcShipIcon> skiff() {
        for (const auto& e : *map()->entities->every<galaxy::NpcShipIcon>()) {
            const auto ship = std::static_pointer_cast<galaxy::NpcShipIcon>(e);
            if (!ship->_removed && ship->chasingPlayerPermanently) return ship;
        }
        return nullptr;
    }
    double distanceToCaptain(qor::game::Entity& ship) const {
        return ship.getHelper()->distanceTo(*map()->playerIcon);
    }
    // A pirate's "Attacked" on the map, answered with Fight: the battle it opens.
    std::shared_ptr<scenes::BattleScene> fightTheAttack() {
        EXPECT_TRUE(runUntil(6000, [] { return shown<dialog::DialogClassBattle>() != nullptr; })) << "no attack came";
        answer("Fight");
        if (::testing::Test::HasFatalFailure()) return nullptr;
        EXPECT_TRUE(runUntil(300, [] { return battle() && battle()->playerShip && battle()->playerUserInterface; }));
        tick(30);  // past the first ticks, in which no click counts
        return battle();
    }
    // The captain picks every bay (Shift and its number) and holds the mouse on an enemy ship,
    // where it is drawn, until the fight is won.
    void winTheFight() {
        auto& keys = *qor::InputManager::keyboard;
        keys.HandleKeyDown(SHIFT);
        for (std::size_t i = 0; i < battle()->playerShip->specialWeapons.size(); ++i) {
            keys.HandleKeyDown(static_cast<int>('1' + i));
            tick();
            keys.HandleKeyUp(static_cast<int>('1' + i));
        }
        keys.HandleKeyUp(SHIFT);
        auto& mouse = *qor::InputManager::mouse;
        const bool won = runUntil(FIGHT_TICKS, [&mouse] {
            const auto b = battle();
            if (!b || b->finish) return true;
            for (const auto& ship : b->allShips) {
                if (ship->side != 1 || ship->_removed || ship->dying) continue;
                const auto box = support::boundsOf(*ship, *b);
                mouse.handleMouseMove(static_cast<int>((box.left + box.right) / 2), static_cast<int>((box.top + box.bottom) / 2));
                if (!mouse.down) mouse.handleMouseDown();
                break;
            }
            return false;
        });
        mouse.handleMouseUp();
        ASSERT_TRUE(won && battle() && battle()->finish) << "the fight did not end";
        ASSERT_FALSE(std::dynamic_pointer_cast<gui::GameOver>(battle()->finish)) << "the fight was lost";
        ASSERT_NO_FATAL_FAILURE(answer("OK"));  // the victory
        ASSERT_NO_FATAL_FAILURE(answer("OK"));  // the loot
        ASSERT_TRUE(runUntil(300, [] { return map() != nullptr; })) << "back on the map";
    }
    // What the map shows next, whatever it is (a new level), closed as a captain closes it.
    void closeTheMapsNotices(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (const auto prompt = shown<dialog::DialogPrompt>(); prompt && !prompt->getOptionDisplay("Fight")) {
                if (prompt->getOptionDisplay("OK")) answer("OK");
            }
            tick();
        }
    }
    // The captain flies a hull that wins a fight against the skiff.
    void flyAWarship() {
        auto hull = definitions::ship::ShipDefinition::generateShipForLevel(20);
        ASSERT_TRUE(hull);
        hull->setupImages();
        for (const auto& fitted : hull->getAllItems())
            if (fitted) fitted->setupImages();
        world->player->ships = {hull};
    }
};

}  // namespace

// From Calder the tracker tells the step of the skiff and, while the skiff closes in, points
// at it; the fight it starts cannot be fled, and says so where Flee would stand. Beaten, it
// is gone and the story goes on to Harrowgate; a pirate of the lanes beaten after it, at
// Brannock, is gone too: no beaten ship turns on the captain as soon as the notices close.
TEST_F(StoryPirate, TheSkiffIsAnnouncedFollowedBeatenAndGoneAndSoIsTheNextPirate) {
    flyAWarship();
    ASSERT_TRUE(runUntil(1000, [] { return skiff() != nullptr; })) << "the skiff was placed";
    const auto pirate = skiff();
    // The skiff closes in: the tracker tells its step, and its arrow stands on the skiff.
    ASSERT_TRUE(runUntil(6000, [&] { return distanceToCaptain(*pirate) < 250 || shown<dialog::DialogClassBattle>(); }));
    ASSERT_FALSE(shown<dialog::DialogClassBattle>()) << "the skiff was seen closing in";
    EXPECT_EQ(stepShown(), std::string(SKIFF_STEP) + ".");
    const auto& guide = *map()->questLogic;
    EXPECT_EQ(guide.helpBoxText, SKIFF_STEP) << "the tracker tells the step";
    ASSERT_TRUE(guide.pointers && guide.pointers->size() == 1u);
    const auto& arrow = *guide.pointers->front();
    EXPECT_NEAR(arrow.position->x, pirate->position->x, 1) << "the arrow stands on the skiff";
    EXPECT_NEAR(arrow.position->y, pirate->position->y, 1);

    // Its fight: no Flee, and the console says why.
    const auto fight = fightTheAttack();
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->questBattle);
    for (const auto& icon : fight->playerUserInterface->abilityIcons)
        EXPECT_FALSE(std::dynamic_pointer_cast<definitions::item::BridgeItemFlee>(icon->definition)) << "a Flee icon";
    EXPECT_TRUE(showsText(gui::PlayerUserInterface::NO_FLIGHT));
    ASSERT_NO_FATAL_FAILURE(winTheFight());
    closeTheMapsNotices(300);
    EXPECT_TRUE(pirate->_removed) << "the skiff beaten is gone from the map";
    EXPECT_EQ(stepShown(), HARROWGATE_STEP) << "the story goes on";
    EXPECT_FALSE(shown<dialog::DialogClassBattle>()) << "a ship turned on the captain at once";

    // On to Brannock, where a pirate of the lanes meets the captain: beaten, it too is gone,
    // and turns on nobody again.
    const auto brannock = planet(BRANNOCK);
    ASSERT_TRUE(brannock && brannock->canTravel());
    clickPlanet(*brannock);
    // A notice met on the way (a find, a rumour) is closed as a player closes it.
    bool arrived = false;
    for (int i = 0; i < 6000 && !arrived; i += 300) {
        arrived = runUntil(300, [&] { return map()->playerIcon->onPlanet == brannock && !map()->playerIcon->target; });
        if (!arrived) closeTheMapsNotices(1);
    }
    ASSERT_TRUE(arrived) << "the captain flew to Brannock";
    world->player->factionAffiliation[static_cast<std::size_t>(definitions::factions::FactionDefinition::FACTION_PIRATES)] = 0;
    qor::Machine::currentlyUpdatingScene = map();
    const auto next = galaxy::NpcShipIcon::create();
    next->setFaction(definitions::factions::FactionDefinition::FACTION_PIRATES, 1, 1);
    next->position->x = map()->playerIcon->position->x;
    next->position->y = map()->playerIcon->position->y;
    ASSERT_TRUE(fightTheAttack());
    ASSERT_NO_FATAL_FAILURE(winTheFight());
    closeTheMapsNotices(300);
    EXPECT_TRUE(next->_removed) << "the pirate beaten is gone from the map";
    EXPECT_FALSE(shown<dialog::DialogClassBattle>()) << "the pirate beaten turned on the captain again";
}

// The captain, his hull at a tenth after an earlier fight, does nothing: the skiff wins. One
// notice tells the loss as it is (the ship, not the mission: the story goes on to its next
// step), the skiff leaves the pod be, and the shipyard's port the pod lands at tells nothing
// more of it.
TEST_F(StoryPirate, ALostFightIsToldOnceAsItWasAndTheStoryGoesOn) {
    auto& ship = *world->player->ships.front();
    ship.health = ship.totalHealth / 10;
    ASSERT_TRUE(runUntil(1000, [] { return skiff() != nullptr; })) << "the skiff was placed";
    const auto pirate = skiff();
    const auto fight = fightTheAttack();
    ASSERT_TRUE(fight);
    ASSERT_TRUE(runUntil(FIGHT_TICKS, [&fight] { return fight->finish != nullptr; }));
    const auto notice = std::dynamic_pointer_cast<gui::GameOver>(fight->finish);
    ASSERT_TRUE(notice) << "the fight was not lost";
    tick();
    EXPECT_EQ(notice->title, "Ship Destroyed") << "no mission was lost";
    ASSERT_NO_FATAL_FAILURE(answer("OK"));
    ASSERT_TRUE(runUntil(300, [] { return map() != nullptr; })) << "back on the map";
    // The pod's help, closed, and the story and the skiff as the captain finds them.
    ASSERT_TRUE(runUntil(300, [] { return shown<dialog::DialogPrompt>() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(answer("OK"));
    tick(100);
    EXPECT_EQ(stepShown(), HARROWGATE_STEP) << "the story goes on";
    ASSERT_TRUE(pirate && !pirate->_removed);
    EXPECT_FALSE(pirate->chasingPlayerPermanently) << "the skiff hunts the pod no more";

    // The landing at Calder, where the pod is parked.
    const auto calder = planet(CALDER);
    ASSERT_TRUE(calder && map()->playerIcon->onPlanet == calder);
    clickPlanet(*calder);
    ASSERT_TRUE(runUntil(600, [] { return std::dynamic_pointer_cast<scenes::DockedScene>(qor::Machine::currentScene) != nullptr; }))
        << "the pod landed";
    bool toldAgain = false;
    runUntil(1500, [&toldAgain] {
        toldAgain = toldAgain || shown<chance::ChancePanelDestroyed>() != nullptr;
        return false;
    });
    EXPECT_FALSE(toldAgain) << "the port told the loss again";
}
