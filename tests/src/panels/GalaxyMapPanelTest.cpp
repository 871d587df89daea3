// The system map's overview panel: what it shows, dragging and gliding, and choosing a planet.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Number.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "panels/GalaxyMapPanel.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/flash/display/Image.h"
#include "qor/font/BitmapFont.h"
#include "qor/tools/Mouse.h"
#include "src/galaxy/MapFixture.h"

using panels::GalaxyMapPanel;

namespace {

// Checks GalaxyMapPanel over a small hand-made map in which each planet stands for one reason to
// be shown, altered or left off. SetUp builds the planets, lanes and system names before any panel
// exists, because the panel draws from them when created. The tests then inspect the children of
// the panel's map, or steer the mouse by hand and tick. Choosing a planet is read back from the
// player icon's `flyQueue`.
class MapPanel : public map_test::MapFixture {
protected:
    // Around the player at s: a reachable neighbour, one beyond the player's navigation, a
    // dead world, a dead beacon, a dead-space stop and a gate out of dead space, a planet with
    // no dock record and one with no lanes.
    Planet s = named(planet(0, 0, 0, 1001), "Home"), a = named(planet(200, 0, 0, 1002), "Ferrow"),
           b = named(planet(0, 200, 9, 1003), "Far"), d = named(planet(-200, 0, 0, 1004), "Dwindle"),
           bc = named(planet(0, -200, 0, 1005), "Buoy"), dsp = named(planet(400, 0, 0, 1006), "Drift"),
           gate = named(planet(-400, 0, 0, 1007), "Gate"), r = planet(300, 300), lone = planet(500, 500, 0, 1008);
    std::shared_ptr<GalaxyMapPanel> panel;

    // Returns the planet it was given, so that a planet can be made and named within one
    // initialiser.
    static Planet named(Planet p, const char* name) {
        p->name = name;
        return p;
    }
    void SetUp() override {
        MapFixture::SetUp();
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
        qor::InputManager::mouse->setScene(scene);
        d->definition->dead = true;
        bc->definition->dead = bc->definition->beacon = true;
        // Both are in dead space, and only the gate flag set below sets them apart: the gate is
        // shown, the plain stop is not.
        dsp->definition->deadSpace = true;
        gate->definition->deadSpace = true;
        gate->isJumpGate = true;
        for (const auto& [p, q] : {std::pair{s, a}, {s, b}, {s, d}, {s, bc}, {a, dsp}, {a, r}, {d, gate}}) join(p, q);
        // The third argument marks the lane as dangerous, which keeps it off the map.
        join(a, d, true);
        // The panel's marks follow this order, so tests can rely on index 1 being `a`.
        scene->allPlanets = {s, a, b, d, bc, dsp, gate, r, lone};
        // System numbers count from 1: number 2 is the second name in the list below, "Kessel
        // Drift".
        scene->worldNumber = 2;
        world->definition = std::make_shared<definitions::world::WorldDefinition>();
        world->definition->galaxies.push_back(std::make_shared<definitions::world::GalaxyDefinition>());
        for (const char* system : {"Ferrow Reach", "Kessel Drift"}) {
            auto sys = std::make_shared<definitions::world::SolarSystemDefinition>();
            sys->name = system;
            world->definition->galaxies[0]->solarSystems.push_back(sys);
        }
        // A navigation of 1 reaches the planets of level 0 but not `b` at level 9.
        navigation(1);
        playerAt(s);
    }
    void TearDown() override {
        // The panel goes first, while the scene it sits in still stands.
        if (panel) panel->remove();
        MapFixture::TearDown();
        platform::Files::reset();
    }
    static std::string text(const qor::game::Entity& e) {
        // An entity that has had no text written has no `oldText`; it reads as empty here.
        return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
    }
    // Finds the first child of the map showing exactly this text, or null. The pointer is not
    // owned, so it must not be used once the panel is gone.
    const qor::game::Entity* label(const std::string& shown) const {
        for (const auto& c : *panel->map->children)
            if (text(*c) == shown) return c.get();
        return nullptr;
    }
    // Leaves the button down, as a drag needs. A test that wants to press again sends
    // handleMouseUp() itself.
    void press(int x, int y) {
        auto& mouse = *qor::InputManager::mouse;
        mouse.x = x;
        mouse.y = y;
        mouse.handleMouseDown();
        mouse.handleMouseClick(x, y);
    }
    // Only sets the pointer's place; the panel takes notice on the next tick.
    void moveTo(int x, int y) {
        qor::InputManager::mouse->x = x;
        qor::InputManager::mouse->y = y;
    }
};

}  // namespace

TEST_F(MapPanel, ShowsReachablePlanetsAndSafeLanesShrunkAroundTheShip) {
    panel = GalaxyMapPanel::create();
    std::vector<Planet> shown;
    // Each mark carries its planet in `vars`, which lets the test compare planets rather than
    // pictures.
    for (const auto& icon : panel->planetIcons) shown.push_back(icon->vars->get("planeticon").as<galaxy::PlanetIcon>());
    EXPECT_EQ(shown, (std::vector<Planet>{s, a, d, bc, gate})) << "in the map's order, the unreachable, the dead-space "
                                                                  "stop, the recordless and the laneless left off";
    // Lanes drawn: s-a, s-d, s-bc, a-dsp, a-r, d-gate; not s-b (b out of reach) nor a-d (dangerous).
    EXPECT_EQ(panel->map->children->size(), 6u + 2 * shown.size() + 1) << "lanes, marks with labels, the ship";
    EXPECT_EQ(text(*panel->name), "Kessel Drift");

    const auto* dead = label("Dwindle (Dead)");
    ASSERT_NE(dead, nullptr);
    // Stored colours are signed ints written as text, hence the cast before comparing.
    EXPECT_EQ(dead->vars->get("oldColor").toString(), core::intToText(static_cast<int>(0xFFAAAAAAu)));
    const auto* beacon = label("Buoy");
    ASSERT_NE(beacon, nullptr) << "a dead beacon keeps its plain name";
    EXPECT_EQ(beacon->vars->get("oldColor").toString(), core::intToText(static_cast<int>(0xFFFFFFFFu)));

    tick();
    const auto& ferrow = *panel->planetIcons[1];
    // The ship stands at the map's origin, so a planet 200 to its right lies 200 times the map's
    // scale from the map's own position.
    EXPECT_NEAR(ferrow.position->x - panel->map->position->x, 200 * GalaxyMapPanel::MAP_SCALE, 1e-9);
    EXPECT_NEAR(ferrow.position->y, panel->map->position->y, 1e-9);
    EXPECT_DOUBLE_EQ(ferrow.scaleX, GalaxyMapPanel::PLANET_SCALE) << "marks keep their own scale";
    EXPECT_EQ(ferrow.viewportX1, 146);
    EXPECT_EQ(ferrow.viewportY2, 528);
}

TEST_F(MapPanel, OnTheGalaxyOverviewTheNameStaysEmpty) {
    // The system number is still 2 and still has a name, so only this flag can empty the text.
    scene->solarSystem = false;
    panel = GalaxyMapPanel::create();
    EXPECT_EQ(text(*panel->name), "");
}

TEST_F(MapPanel, DragsOnlyFromInsideTheWindowThenGlidesToRest) {
    panel = GalaxyMapPanel::create();
    tick();
    const double x0 = panel->targetPosition->x, y0 = panel->targetPosition->y;

    press(100, 300);  // left of the window
    tick();
    // The button is still down as the pointer enters the window. What counts is where the press
    // began.
    moveTo(300, 300);
    tick();
    EXPECT_FALSE(panel->dragging) << "a press outside never becomes a drag";
    EXPECT_DOUBLE_EQ(panel->targetPosition->x, x0);
    qor::InputManager::mouse->handleMouseUp();

    // The pointer is put in place a tick ahead of the press, so the drag is measured from 400,
    // 300: moving to 430, 290 gives +30 and -10.
    moveTo(400, 300);
    tick();
    press(400, 300);
    tick();
    moveTo(430, 290);
    tick();
    EXPECT_TRUE(panel->dragging);
    EXPECT_DOUBLE_EQ(panel->targetPosition->x, x0 + 30);
    EXPECT_DOUBLE_EQ(panel->targetPosition->y, y0 - 10);
    // This step would add another 470 to the target if it counted.
    moveTo(900, 290);  // out of the window with the button held
    tick();
    EXPECT_FALSE(panel->dragging);
    EXPECT_DOUBLE_EQ(panel->targetPosition->x, x0 + 30) << "the move that left the window does not count";

    // The map follows its target over many ticks and rests once within 0.1 of it, not necessarily
    // on it. The further tick below must then move nothing.
    tick(200);
    const auto& at = *panel->map->position;
    EXPECT_LE(qor::tools::Point::distance(at, *panel->targetPosition), 0.1);
    const double settledX = at.x;
    tick();
    EXPECT_DOUBLE_EQ(panel->map->position->x, settledX) << "settled";
}

TEST_F(MapPanel, ClickingAPlanetSendsTheShipThereAndClosesTheMap) {
    scene->pathfinding = galaxy::PathfindGalaxy::create();
    // Runs after SetUp has placed the planets and lanes, so the route finder has a finished map to
    // work from.
    scene->pathfinding->setup(*scene);
    panel = GalaxyMapPanel::create();
    tick();
    auto& ferrow = *panel->planetIcons[1];
    // A picture of 20 by 20 gives the mark an area to hit. With picking by pixel off, that area
    // counts whatever the picture shows.
    ferrow.setImage(qor::flash::display::Image::create(20, 20));
    ferrow.pickByPixel = false;
    ferrow.preRender();
    press(static_cast<int>(ferrow.getGlobalX()), static_cast<int>(ferrow.getGlobalY()));
    tick();
    const auto& route = scene->playerIcon->flyQueue;
    ASSERT_TRUE(route);
    // The route lists the stops still to reach and leaves out the planet the ship is at.
    EXPECT_EQ(*route, std::vector<Planet>{a});
    EXPECT_TRUE(panel->_removed);
}

// The place the running step points at, out of reach: on the overview as the map shows it,
// dimmed under the no-travel sign with its name and level, and no mark to fly by. A goal in
// reach is the plain mark it always was.
TEST_F(MapPanel, TheStepsGoalOutOfReachStandsDimmedWithItsLevelAndTakesNoClick) {
    auto quest = std::make_shared<definitions::quest::QuestDefinition>();
    quest->stages = {std::make_shared<definitions::quest::QuestStage>()};
    world->player->quests = {quest};
    // First a goal in reach, to get the plain count of children that the second half is measured
    // against.
    quest->stages[0]->markerEntity = a;
    panel = GalaxyMapPanel::create();
    const auto plain = panel->map->children->size();
    EXPECT_EQ(plain, 6u + 2 * panel->planetIcons.size() + 1) << "lanes, marks with labels, the ship: nothing more";
    panel->remove();

    quest->stages[0]->markerEntity = b;
    panel = GalaxyMapPanel::create();
    // 17 children become 21.
    EXPECT_EQ(panel->map->children->size(), plain + 4) << "the planet, its sign, its name and its level";
    EXPECT_EQ(panel->planetIcons.size(), 5u) << "not a mark to click";
    const auto* far = label("Far");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->vars->get("oldColor").toString(), core::intToText(static_cast<int>(0xFFAAAAAAu)));
    // The 9 is the level given to `b` when it was made, against the player's navigation of 1.
    ASSERT_NE(label("Nav Level 9"), nullptr);
    std::shared_ptr<qor::game::Entity> dimmed;
    // Nothing else tells the dimmed planet apart from outside, so it is found by being partly
    // transparent.
    for (const auto& c : *panel->map->children)
        if (c->alpha < 1) dimmed = c;
    ASSERT_TRUE(dimmed);

    // With a route finder in place, the lack of a route below cannot be put down to having none.
    scene->pathfinding = galaxy::PathfindGalaxy::create();
    scene->pathfinding->setup(*scene);
    tick();
    dimmed->setImage(qor::flash::display::Image::create(20, 20));
    dimmed->pickByPixel = false;
    dimmed->preRender();
    press(static_cast<int>(dimmed->getGlobalX()), static_cast<int>(dimmed->getGlobalY()));
    tick();
    // The queue may be null or merely empty; either way the ship has nowhere to go, and the map
    // stays open.
    EXPECT_FALSE(scene->playerIcon->flyQueue && !scene->playerIcon->flyQueue->empty()) << "no route";
    EXPECT_FALSE(panel->_removed);
}
