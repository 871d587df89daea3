// Planets on the map: the fade every map object shares, the travel test against the
// Navigation skill and its cache, the unlock time and identity, what shows a planet, and
// what the pointer over a planet does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "definitions/character/PlayerDefinition.h"
#include "galaxy/GalaxyEntity.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "gui/PlayerUserInterface.h"
#include "objects/ToolTip.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/game/Scene.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "scenes/GalaxyScene.h"
#include "src/support/FixtureGalaxy.h"

using definitions::character::PlayerDefinition;
using galaxy::GalaxyEntity;
using galaxy::PlanetIcon;

namespace {

// An entity whose visibility the test sets.
class Shown : public GalaxyEntity {
public:
    bool shown = true;
    bool visible() override { return shown; }
};

std::shared_ptr<Shown> shownEntity(bool shown, double alpha) {
    auto e = std::make_shared<Shown>();
    e->construct();
    e->shown = shown;
    e->alpha = alpha;
    return e;
}

}  // namespace

TEST(GalaxyFade, VisibleObjectsFadeInFastAndHiddenOnesOutSlowlyAfterASnap) {
    struct Case {
        const char* what;
        bool shown;
        double alpha;
        int ticksBefore;  // updates already behind it
        double after;
    };
    const Case cases[] = {
        {"visible, clamped at 1", true, 0.99, 30, 1.0},
        {"visible, one step", true, 0.5, 30, 0.52},
        {"hidden, clamped at 0", false, 0.003, 30, 0.0},
        {"hidden from the start snaps", false, 1.0, 0, 0.0},
        {"hidden on its 20th update fades", false, 1.0, 19, 0.995},
    };
    for (const Case& c : cases) {
        auto e = shownEntity(c.shown, c.alpha);
        e->internalTicks = c.ticksBefore;
        e->update();
        EXPECT_NEAR(e->alpha, c.after, 1e-12) << c.what;
        EXPECT_TRUE(e->updatedAlpha) << c.what;
    }
    auto other = std::make_shared<qor::game::Scene>();
    other->construct();
    qor::Machine::currentlyUpdatingScene = other;
    EXPECT_FALSE(shownEntity(true, 0)->galaxy()) << "made on a scene that is not a map";
    EXPECT_FALSE(shownEntity(true, 0)->liveMap());
    auto map = std::make_shared<scenes::GalaxyScene>();
    map->qor::game::Scene::construct();
    qor::Machine::currentlyUpdatingScene = map;
    const auto onMap = shownEntity(true, 0);
    EXPECT_EQ(onMap->liveMap(), map.get());
    qor::Machine::currentlyUpdatingScene = nullptr;
    map.reset();
    EXPECT_EQ(onMap->liveMap(), nullptr) << "the map is gone, and so is the object's view of it";
}

class Planets : public ::testing::Test {
protected:
    support::FixtureGalaxy fixture;
    PlayerDefinition& player = *fixture.world->player;
    std::shared_ptr<scenes::GalaxyScene> map;
    void SetUp() override {
        fixture.place(3012, 0, 0, 5, 4);    // a planet of system 4 needing Navigation 4
        fixture.place(3013, 300, 0, 5, 3);  // one needing 3
        fixture.place(3014, 600, 0, 5, 9)->deadSpace = true;
        fixture.galaxy->dockLocations[3014]->beacon = true;
        fixture.place(3020, -2000, 0);      // where the ship starts, out of the way
        player.skills[PlayerDefinition::SKILL_NAVIGATION] = 2;
        map = fixture.open(3020);
        fixture.tick();  // the icons set themselves up
    }
    PlanetIcon& planet(int i) { return *map->allPlanets[static_cast<std::size_t>(i)]; }
};

TEST_F(Planets, TheNavigationSkillDecidesTravelAndTheAnswerIsKeptAHundredTicks) {
    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 3;
    EXPECT_FALSE(planet(0).canTravel(true));
    EXPECT_TRUE(planet(1).canTravel(true));
    EXPECT_TRUE(planet(3).canTravel(true)) << "the ship's own planet";

    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 4;
    planet(0).internalTicks += 50;
    EXPECT_FALSE(planet(0).canTravel()) << "within the cache";
    EXPECT_TRUE(planet(0).canTravel(true));
    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 1;
    planet(0).internalTicks += 101;
    EXPECT_FALSE(planet(0).canTravel()) << "after it";
}

TEST_F(Planets, UnlockTimeAndIdentityFollowTheSkillWhenFirstAsked) {
    EXPECT_EQ(planet(0).galaxyNumber, 3);
    EXPECT_EQ(planet(0).planetNumber, 12);
    EXPECT_EQ(planet(0).unlockTime(), 3000);
    EXPECT_EQ(planet(0).getUniqueId(), "3/12/3000/4");
    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 4;
    EXPECT_EQ(planet(0).unlockTime(), 1500);
    EXPECT_EQ(planet(0).getUniqueId(), "3/12/3000/4") << "built once";
    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 2;
    EXPECT_EQ(planet(2).unlockTime(), 500 * 7) << "dead space wins over the beacon";
}

TEST_F(Planets, APlanetIsShownOnceUnlockedWhateverItsNeighbours) {
    EXPECT_FALSE(planet(0).anySurroundingReachable(true)) << "no lanes";
    EXPECT_FALSE(planet(0).visible());
    planet(0).unlock();
    EXPECT_EQ(player.planetUnlocked(3, 12), 1.0);
    EXPECT_TRUE(planet(0).visible());
    EXPECT_TRUE(planet(0).noTravelEntity) << "out of reach when the map was built";
    EXPECT_FALSE(planet(3).noTravelEntity);
}

TEST_F(Planets, TheMouseIsCloseWithinFiftyUnits) {
    auto& icon = planet(1);
    const double cameraX = std::trunc(map->view->camera->x), cameraY = std::trunc(map->view->camera->y);
    auto& mouse = *qor::InputManager::mouse;
    for (const auto& [dx, close] : {std::pair{50.0, false}, {49.9, true}, {0.0, true}}) {
        icon.position->x = mouse.x + cameraX + dx;
        icon.position->y = mouse.y + cameraY;
        EXPECT_EQ(icon.mouseIsClose(), close) << dx;
    }
}

// Home with two neighbours on lanes: one out of reach to the east, one reachable down where
// the heads-up display covers the map. The pictures are loaded: the pointer tests need them.
class PlanetsUnderThePointer : public ::testing::Test {
protected:
    support::FixtureGalaxy fixture;
    PlayerDefinition& player = *fixture.world->player;
    std::shared_ptr<scenes::GalaxyScene> map;
    qor::tools::Mouse& mouse = *qor::InputManager::mouse;

    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "galaxy", "particles"});
        fixture.place(0, 0, 0);
        fixture.place(1, 300, 0, 5, 4);
        fixture.place(2, -396, 310);  // on the screen at (60, 560), on the display's corner
        fixture.lane(150, 0);
        fixture.lane(-198, 155);
        player.skills[PlayerDefinition::SKILL_NAVIGATION] = 2;
        map = fixture.open(0);
        qor::InputManager::mouse->setScene(map);
        run(60);  // the lanes and the planets fade in
    }
    void TearDown() override { platform::Files::reset(); }
    // Ticks with their frames: what the pointer is over is read from what was drawn.
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            fixture.tick();
            map->preRender();
        }
    }
    PlanetIcon& planet(int i) { return *map->allPlanets[static_cast<std::size_t>(i)]; }
    // The pointer where the planet shows on the screen.
    void pointAt(const PlanetIcon& p) {
        mouse.x = static_cast<int>(p.position->x - std::trunc(map->view->camera->x));
        mouse.y = static_cast<int>(p.position->y - std::trunc(map->view->camera->y));
    }
    std::vector<std::string> toolTips() const {
        std::vector<std::string> texts;
        for (const auto& tip : objects::ToolTip::allToolTips)
            if (!tip->_removed) texts.push_back(tip->txt);
        return texts;
    }
};

TEST_F(PlanetsUnderThePointer, AnOutOfReachPlanetNamesTheNavigationLevelItNeeds) {
    ASSERT_TRUE(planet(1).noTravelEntity);
    ASSERT_GE(planet(1).noTravelEntity->alpha, PlanetIcon::SHOWN_ALPHA) << "its sign shows as its lane does";
    pointAt(planet(0));
    run(20);
    EXPECT_TRUE(toolTips().empty()) << "a planet in reach needs no tip";

    pointAt(planet(1));
    run(20);
    ASSERT_EQ(toolTips(), std::vector<std::string>{"Navigation Level 4 required to travel here"});
    EXPECT_FALSE(planet(1).nameDisplay) << "no label over a planet out of reach";
    run(100);
    EXPECT_GT(objects::ToolTip::allToolTips.front()->alpha, 0) << "shown once asked for long enough";

    // A place without a dock record names the highest level.
    planet(1).definition = nullptr;
    run(20);
    EXPECT_NE(std::find(toolTips().begin(), toolTips().end(), "Navigation Level 50 required to travel here"),
              toolTips().end());
}

TEST_F(PlanetsUnderThePointer, ThePointerOnTheDisplayIsNotOnThePlanetBelowIt) {
    auto& hidden = planet(2);
    ASSERT_TRUE(hidden.canTravel(true));
    pointAt(hidden);
    run(1);
    ASSERT_TRUE(map->playerUserInterface->isMouseOver()) << "the planet lies under the display";
    mouse.down = true;
    run(20);
    mouse.down = false;
    EXPECT_FALSE(map->playerIcon->target) << "the click was the display's";
    EXPECT_FALSE(hidden.nameDisplay) << "no label through the display";

    // The same click in the open flies the ship there.
    hidden.position->x += 200;
    hidden.position->y -= 300;
    pointAt(hidden);
    mouse.down = true;
    run(20);
    mouse.down = false;
    EXPECT_EQ(map->playerIcon->target, map->allPlanets[2]);
    EXPECT_TRUE(hidden.nameDisplay);
}

TEST_F(PlanetsUnderThePointer, EveryPlanetRebuildsItsShownNeighboursOnceAHundredTicks) {
    // Whatever its random tick counter: here one that runs in step with its own ticks at an
    // odd distance, so that their sum is never a multiple of 100.
    for (auto& p : map->allPlanets) {
        p->randTicks = p->internalTicks + 1;
        p->connectedPlanets.clear();
    }
    run(100);
    EXPECT_EQ(planet(0).connectedPlanets, (std::vector<PlanetIcon::Ptr>{map->allPlanets[2]}))
        << "the planet out of reach is hidden: its lane is not followed";
    EXPECT_EQ(planet(2).connectedPlanets, std::vector<PlanetIcon::Ptr>{map->allPlanets[0]});
    for (auto& p : map->allPlanets) p->connectedPlanets.clear();
    run(100);
    EXPECT_FALSE(planet(0).connectedPlanets.empty()) << "every icon has its turn, whatever its phase";
    EXPECT_FALSE(planet(2).connectedPlanets.empty());
}
