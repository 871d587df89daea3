// Hazards on a solar-system map: the manager's spawning, targets and lane asteroid fields,
// and what a phenomenon does to the ships it covers.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/PhenomenonDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "galaxy/BlackholePhenomenon.h"
#include "galaxy/CometPhenomenon.h"
#include "galaxy/IonStormPhenomenon.h"
#include "galaxy/LaneAsteroidPhenomenon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/PhenomenonManager.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "src/galaxy/MapFixture.h"

using definitions::world::PhenomenonDefinition;
using galaxy::BasePhenomenon;
using galaxy::PhenomenonManager;

namespace {

// One row of hazard settings. Tests fill it by position, so the field order matters: {"comet", 1,
// 100, 2} means weight 1, maximum age 100 and speed 2, with the defaults for the rest.
struct Kind {
    const char* type;
    double weight = 0, max_age = 100, move_speed = 0, speed_penalty = 0.3, damage = 0, damage_rate = 0;
};

// settings() has to come first in a test, as it fills the map's hazard records and makes the
// manager that the other helpers use. After that two clocks are run separately: updates() drives
// the manager, tick() drives the entities, and a test chooses the order in which the two see a
// change.
class Hazards : public map_test::MapFixture {
protected:
    std::shared_ptr<definitions::world::SpaceMapDefinition> map =
        std::make_shared<definitions::world::SpaceMapDefinition>();
    std::shared_ptr<PhenomenonManager> manager;

    void settings(double rate, double chance, double limit, std::initializer_list<Kind> kinds) {
        auto s = std::make_shared<definitions::world::PhenomenaDefinition>();
        s->phenomena_rate = rate;
        s->phenomena_chance = chance;
        s->phenomena_limit = limit;
        // Each known key gets a default record first, so that the manager finds one for kinds the
        // test does not mention.
        for (const auto& key : definitions::world::PhenomenaDefinition::phenomenon_keys) {
            auto k = std::make_shared<PhenomenonDefinition>();
            k->type = key;
            s->phenomena_definitions[key] = k;
        }
        for (const auto& k : kinds) {
            // The type must be one of the known keys, as the others have no record to fill in.
            auto& d = *s->phenomena_definitions[k.type];
            d.weight = k.weight;
            d.max_age = k.max_age;
            d.move_speed = k.move_speed;
            d.speed_penalty = k.speed_penalty;
            d.damage = k.damage;
            d.damage_rate = k.damage_rate;
        }
        map->phenomenaSettings = s;
        // Made last, once the map carries its settings. Calling settings() again replaces the
        // manager with one that sees the planets and lanes standing by then.
        manager = PhenomenonManager::create(scene, map);
    }
    std::shared_ptr<PhenomenonDefinition> kind(const std::string& key) {
        return map->phenomenaSettings->phenomena_definitions[key];
    }
    // Runs the manager without updating the entities, so phenomena neither age nor move here.
    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            scene->ticks += 1;
            manager->update();
        }
    }
    // Gives the object a square image of known size, so that the test can tell which objects
    // overlap.
    template <class T> T& sized(T& e, int size) {
        e.setImage(qor::flash::display::Image::create(size, size));
        return e;
    }
    // A phenomenon that has had its spawning tick, then stands still at the point.
    std::shared_ptr<BasePhenomenon> phenomenonAt(double x, double y, std::shared_ptr<BasePhenomenon> p) {
        sized(*p, 40);
        tick();
        // Set after the tick, so that whatever position the spawning gave is overridden.
        p->position->x = x;
        p->position->y = y;
        return p;
    }
    std::shared_ptr<definitions::ship::ShipDefinition> playerShip(double health) {
        auto ship = definitions::ship::ShipDefinition::create();
        ship->health = health;
        // The player's fleet becomes this single ship. The returned pointer is the same object, so
        // a test reads and sets its health directly.
        world->player->ships = {ship};
        return ship;
    }
    std::shared_ptr<galaxy::PlayerShipIcon> playerIconAt(double x, double y) {
        auto icon = playerAt(planet(x, y));
        sized(*icon, 20);
        // playerAt records just the planet the player is at, so the icon's position is set here as
        // well.
        icon->position->x = x;
        icon->position->y = y;
        return icon;
    }
};

}  // namespace

TEST_F(Hazards, SpawnsOnItsPeriodWhileFewerThanTheLimitExist) {
    // A rate of 0.5 makes an attempt every 50 updates, and a chance of 1 lets each one succeed.
    // Attempts at 50, 100 and 150 fill the limit of three; those at 200 and 250 add nothing.
    settings(0.5, 1, 3, {{"blackhole", 1}});
    core::PlainRandom::script({0, 0, 0, 0, 0, 0});
    updates(49);
    EXPECT_TRUE(manager->temp_phenomena.empty());
    updates(1);
    EXPECT_EQ(manager->temp_phenomena.size(), 1u) << "the first attempt on the 50th update";
    updates(100);
    EXPECT_EQ(manager->temp_phenomena.size(), 3u);
    updates(100);
    EXPECT_EQ(manager->temp_phenomena.size(), 3u) << "none while the limit stands";
    EXPECT_TRUE(std::dynamic_pointer_cast<galaxy::BlackholePhenomenon>(manager->temp_phenomena.front()));
}

TEST_F(Hazards, KindsAreDrawnByWeightAndWeightZeroNeverComes) {
    // The weights add up to 4, so blackholes take draws up to 1/4 = 0.25 inclusive and ion storms
    // the rest. The comet lies between them with no width, and 0.2501 passes straight over it. The
    // rate of 0.01 gives an attempt on every update.
    settings(0.01, 1, 100, {{"blackhole", 1}, {"comet", 0}, {"ionStorm", 3}});
    struct Case {
        double draw;
        bool blackhole;
    };
    for (const Case c : {Case{0, true}, Case{0.25, true}, Case{0.2501, false}, Case{1, false}}) {
        // The second scripted number is the one that picks the kind.
        core::PlainRandom::script({0, c.draw});
        updates(1);
        const auto& made = manager->temp_phenomena.back();
        EXPECT_EQ(std::dynamic_pointer_cast<galaxy::BlackholePhenomenon>(made) != nullptr, c.blackhole) << c.draw;
        EXPECT_EQ(std::dynamic_pointer_cast<galaxy::IonStormPhenomenon>(made) != nullptr, !c.blackhole) << c.draw;
    }
}

TEST_F(Hazards, EverythingStandsStillWhileAPanelIsOpen) {
    // The comet has a speed of 2, so it would move visibly if it were not held.
    settings(0.5, 1, 3, {{"comet", 1, 100, 2}});
    const auto p = phenomenonAt(480, 300, galaxy::CometPhenomenon::create(manager, kind("comet")));
    const int age = p->current_age;
    scene->guiLayerPush();
    updates(100);
    tick(10);
    // The timer still stands at its full period of 50 after 100 updates, so closing the panel does
    // not bring a burst of overdue hazards.
    EXPECT_EQ(manager->timer, 50);
    EXPECT_EQ(manager->cacheUpdateTimer, 0);
    EXPECT_EQ(p->current_age, age);
    EXPECT_DOUBLE_EQ(p->position->x, 480);
}

TEST_F(Hazards, ExtentsTakeInTheOriginAndHalfAScreenAround) {
    planet(100, 200);
    planet(300, 50);
    // Called after the planets are placed, because the new manager measures the map from them.
    // Across, 0 to 300 widened by 480 gives -480 and 780; down, 0 to 200 widened by 300 gives -300
    // and 500.
    settings(1, 0, 0, {});
    EXPECT_DOUBLE_EQ(manager->topLeftExtents->x, -480);
    EXPECT_DOUBLE_EQ(manager->topLeftExtents->y, -300);
    EXPECT_DOUBLE_EQ(manager->bottomRightExtents->x, 780);
    EXPECT_DOUBLE_EQ(manager->bottomRightExtents->y, 500);
}

TEST_F(Hazards, TargetsAreLiveShipsNotCratesNorShipsInBattle) {
    settings(1, 0, 0, {});
    const auto player = playerIconAt(10, 10);
    const auto ship = galaxy::NpcShipIcon::create();
    const auto fighting = galaxy::NpcShipIcon::create();
    fighting->in_battle = true;
    // Neither the crates nor the removed ship on the next line is kept in a variable: they exist
    // in the scene just to be passed over.
    galaxy::NpcShipCrates::create();
    galaxy::NpcShipIcon::create()->remove();
    manager->updateCachedTargets();
    ASSERT_EQ(manager->cached_targets.size(), 2u);
    // The order follows from creation: the player's icon was made before the ship.
    EXPECT_EQ(manager->cached_targets[0], ship) << "the newest in front";
    EXPECT_EQ(manager->cached_targets[1], player);
}

TEST_F(Hazards, APhenomenonTakesAShareOfThePlayersHullAtItsPeriodButNeverTheLastPoint) {
    // The last two numbers are a damage share of 0.2 and a period of 0.5, which is 50 ticks.
    settings(1, 0, 0, {{"blackhole", 1, 100, 0, 0.3, 0.2, 0.5}});
    const auto hull = playerShip(100);
    const auto icon = playerIconAt(300, 300);
    // The icon must exist before the targets are gathered, as phenomena look for ships in this
    // stored list.
    manager->updateCachedTargets();
    const auto p = phenomenonAt(300, 300, galaxy::BlackholePhenomenon::create(manager, kind("blackhole")));
    // The spawning tick inside phenomenonAt does not count toward the period, so 49 more ticks
    // still bring no damage.
    tick(49);
    EXPECT_DOUBLE_EQ(hull->health, 100);
    EXPECT_DOUBLE_EQ(icon->speedPenalty, 0.3) << "slowed while covered";
    tick();
    EXPECT_DOUBLE_EQ(hull->health, 80) << "on the 50th living tick";
    tick(50);
    // The share is taken from what is left, not from the full hull: 80 less a fifth is 64.
    EXPECT_DOUBLE_EQ(hull->health, 64);
    // A fifth off 1.1 would leave 0.88, which is held at 1.
    hull->health = 1.1;
    tick(50);
    EXPECT_DOUBLE_EQ(hull->health, 1);

    scene->view->camera->x = 5000;  // off screen: neither slowed nor damaged
    hull->health = 50;
    // A whole period passes, so the damage would have come by now if the hazard still acted.
    tick(50);
    EXPECT_DOUBLE_EQ(hull->health, 50);
    EXPECT_DOUBLE_EQ(icon->speedPenalty, 0);
}

TEST_F(Hazards, APhenomenonWhoseTimeIsUpActsUntilItLeavesTheScreen) {
    settings(1, 0, 0, {{"ionStorm", 1, 0.02}});
    const auto p = phenomenonAt(300, 300, galaxy::IonStormPhenomenon::create(manager, kind("ionStorm")));
    // The test made this phenomenon itself, so it has to be put in the manager's list by hand for
    // its removal from there to be seen.
    manager->temp_phenomena.push_back(p);
    tick(5);
    // Its life of 0.02 is over by now, but it is kept alive for as long as it is in view.
    EXPECT_EQ(p->state, BasePhenomenon::STATE_LIVING);
    scene->view->camera->x = 5000;
    // Leaving takes two ticks: the first turns it to dying, the second removes it from both the
    // scene and the manager's list.
    tick();
    EXPECT_EQ(p->state, BasePhenomenon::STATE_DYING);
    tick();
    EXPECT_TRUE(p->_removed);
    EXPECT_TRUE(manager->temp_phenomena.empty());
}

TEST_F(Hazards, ACometHitsEveryShipItCoversThenBreaksUp) {
    settings(1, 0, 0, {{"comet", 1, 100, 0, 0.3, 0.5, 0}});
    const auto hull = playerShip(100);
    playerIconAt(300, 300);
    const auto npc = galaxy::NpcShipIcon::create();
    sized(*npc, 20);
    // Five points off the comet's position, which is close enough for the two images to overlap.
    npc->position->x = npc->position->y = 305;
    npc->character = std::make_shared<definitions::character::CharacterDefinition>();
    auto lead = definitions::ship::ShipDefinition::create();
    lead->health = 10;
    npc->character->ships = {lead};
    manager->updateCachedTargets();
    const auto p = phenomenonAt(300, 300, galaxy::CometPhenomenon::create(manager, kind("comet")));
    manager->temp_phenomena.push_back(p);
    tick();
    // Both ships lose half in the same tick, so the comet does not stop at the first ship it
    // finds.
    EXPECT_DOUBLE_EQ(hull->health, 50);
    EXPECT_DOUBLE_EQ(lead->health, 5);
    EXPECT_EQ(p->state, BasePhenomenon::STATE_DYING);
    tick();
    EXPECT_TRUE(p->_removed);
}

TEST_F(Hazards, AFleetLosesItsWeakShipsButNeverItsLead) {
    // With a period of 0 the damage of one half falls on every tick.
    settings(1, 0, 0, {{"blackhole", 1, 100, 0, 0.3, 0.5, 0}});
    const auto l = join(planet(200, 300), planet(400, 300));
    const auto npc = galaxy::NpcShipIcon::create();
    sized(*npc, 20);
    npc->position->x = npc->position->y = 300;
    // The lane the ship is over is where the crates of a lost ship are counted.
    npc->hoveringTradeLane = l;
    npc->character = std::make_shared<definitions::character::CharacterDefinition>();
    std::vector<std::shared_ptr<definitions::ship::ShipDefinition>> fleet;
    // After one halving the lead has 5 and the third ship 2.5, but the second would have 0.6,
    // under the last point, and is lost.
    for (const double health : {10.0, 1.2, 5.0}) {
        fleet.push_back(definitions::ship::ShipDefinition::create());
        fleet.back()->health = health;
    }
    npc->character->ships = fleet;
    manager->updateCachedTargets();
    phenomenonAt(300, 300, galaxy::BlackholePhenomenon::create(manager, kind("blackhole")));
    // Low draws throughout: the lost ship's crates come whatever the explosions draw first.
    core::PlainRandom::script(std::vector<double>(40, 0.1));
    tick();
    EXPECT_DOUBLE_EQ(fleet[0]->health, 5);
    EXPECT_DOUBLE_EQ(fleet[2]->health, 2.5);
    EXPECT_EQ(npc->character->ships, (std::vector{fleet[0], fleet[2]}));
    EXPECT_EQ(l->loot_counter, 1) << "crates on the lane";

    // Half of 1.5 is 0.75, which would lose any other ship; the lead is held at 1.
    fleet[0]->health = 1.5;
    npc->character->ships = {fleet[0]};
    tick();
    EXPECT_DOUBLE_EQ(fleet[0]->health, 1) << "the lead survives";
}

TEST_F(Hazards, LaneFieldsGrowJustOutsideTheViewAndGoOnceLeftBehind) {
    settings(1, 0, 0, {{"laneAsteroid", 0, 0, 0, 0.3, 0.5, 0}});
    // A dangerous lane whose middle falls at (-250 + 150) / 2 = -50, just past the left edge of
    // the view.
    const auto outside = join(planet(-250, 300), planet(150, 300), true);
    outside->position->x = -50;  // its centre in the band left of the screen
    const auto inView = join(planet(300, 300), planet(500, 300), true);
    // lane() binds no planets, unlike join(), so the manager must leave this one out although it
    // is dangerous.
    const auto oneEnd = lane(-50, 200, true);
    // The second call makes a new manager now that the lanes exist, and that one collects them.
    settings(1, 0, 0, {{"laneAsteroid", 0, 0, 0, 0.3, 0.5, 0}});
    ASSERT_EQ(manager->danger_lanes.size(), 2u) << "a dangerous lane without both ends gets no fields";

    // The draw that sets the number of fields comes after these twenty. If the code before it
    // takes more or fewer draws, the list has to change with it.
    std::vector<double> draws(20, 0.5);
    draws.push_back(1);  // two fields
    core::PlainRandom::script(draws);
    updates(1);
    EXPECT_EQ(outside->asteroids, 2);
    EXPECT_EQ(inView->asteroids, 0) << "never on a lane in view";
    EXPECT_EQ(oneEnd->asteroids, 0);

    scene->view->camera->x = 5000;
    updates(1);
    // The camera has moved away, but the fields have not had a tick of their own to notice it.
    // After one tick the next manager update clears them and brings the lane's count back to 0.
    EXPECT_EQ(manager->fixed_phenomena.size(), 2u) << "fields not yet updated stay";
    tick();
    updates(1);
    EXPECT_TRUE(manager->fixed_phenomena.empty());
    EXPECT_EQ(outside->asteroids, 0);
}

TEST_F(Hazards, ALaneFieldAnchorsInTheMiddleHalfOfItsLane) {
    const auto l = join(planet(0, 0), planet(400, 0));
    // The draw is a fraction of the lane's length, held between a quarter and three quarters. On a
    // lane of 400, 0.1 is raised to 100, 0.9 is lowered to 300 and 0.4 gives 160 as it is.
    for (const auto& [draw, x] : {std::pair{0.1, 100.0}, {0.9, 300.0}, {0.4, 160.0}})
        EXPECT_DOUBLE_EQ(galaxy::LaneAsteroidPhenomenon::lanePoint(*l, draw)->x, x) << draw;

    settings(1, 0, 0, {{"laneAsteroid", 0, 0, 0, 0.3, 0.5, 0}});
    auto field = galaxy::LaneAsteroidPhenomenon::create(manager, kind("laneAsteroid"), l);
    // The field counts itself on its lane as soon as it is created, before its first tick.
    EXPECT_EQ(l->asteroids, 1);
    tick();
    // The stored radius is a square, so the root is needed to compare it with distances.
    const double r = std::sqrt(field->radius);
    EXPECT_GE(r, 20);
    EXPECT_LT(r, 100);
    EXPECT_LT(std::abs(field->anchor->y), r);
    // The anchor may stray from the chosen point on the lane by less than the radius in each
    // direction, which is why the limits of 100 and 300 are widened by r.
    EXPECT_GE(field->anchor->x, 100 - r);
    EXPECT_LE(field->anchor->x, 300 + r);
    EXPECT_EQ(field->state, BasePhenomenon::STATE_LIVING);
}

TEST_F(Hazards, ALaneFieldBlowsUpAtItsFirstHit) {
    settings(1, 0, 0, {{"laneAsteroid", 0, 0, 0, 0.3, 0.25, 0}});
    const auto a = planet(200, 300), b = planet(400, 300);
    const auto l = join(a, b, true);
    const auto hull = playerShip(100);
    const auto icon = playerIconAt(300, 300);
    // With no planet the player is at neither end of the lane, so the lane is hidden and its field
    // does no harm.
    icon->onPlanet = nullptr;
    icon->stationary = true;  // held over the field, whichever planet it counts as at
    manager->updateCachedTargets();
    auto field = galaxy::LaneAsteroidPhenomenon::create(manager, kind("laneAsteroid"), l);
    manager->fixed_phenomena.push_back(field);
    sized(*field, 40);
    tick();
    // The first tick places the field by chance on its lane, so it is moved under the player
    // afterwards.
    field->position->x = field->position->y = 300;
    tick();
    EXPECT_DOUBLE_EQ(hull->health, 100) << "its lane is hidden while the player is elsewhere";
    // One end of the lane, which brings the lane into view and makes its field active.
    icon->onPlanet = a;
    tick();
    EXPECT_DOUBLE_EQ(hull->health, 75);
    // A comet spends a tick dying before it goes, but a lane field is dead and removed in the tick
    // of its hit, and gives up its place in the lane's count at once.
    EXPECT_EQ(field->state, BasePhenomenon::STATE_DEAD);
    EXPECT_TRUE(field->_removed) << "in the same tick";
    EXPECT_EQ(l->asteroids, 0);
}
