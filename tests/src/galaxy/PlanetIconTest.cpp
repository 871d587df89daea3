// Planets on the map: the fade every map object shares, the travel test against the
// Navigation skill and its cache, the unlock time and identity, and what shows a planet.

#include <gtest/gtest.h>

#include "definitions/character/PlayerDefinition.h"
#include "galaxy/GalaxyEntity.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Mouse.h"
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
