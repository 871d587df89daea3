// The looks of the map's ships for each other go through the grid the map opens for its tick.
// They must find what a walk of every ship finds: the same fights between the same ships, and
// the same ship met by the player's ship, tick by tick. The same seeded crowded map is stepped
// twice: with the scene's grid open, and by its entity manager alone, where no grid is open
// and every look walks every ship. The map has what makes the looks hard: ships that leave
// their planets and pass each other on the lanes, a crowd on one spot, ships made during the
// tick next to the player's ship, ships taken away by a meeting, a ship whose position is not
// a number, and the player's ship flying through them all to meetings that end at the first
// ship met.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/ShipBattle.h"
#include "galaxy/ShipGrid.h"
#include "qor/Engine.h"
#include "qor/game/EntityManager.h"
#include "src/galaxy/MapFixture.h"

using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;

namespace {

constexpr int TICKS = 700;
constexpr int RING = 6;
constexpr int FACTIONS[] = {FactionDefinition::FACTION_PIRATES, FactionDefinition::FACTION_TRADERS,
                            FactionDefinition::FACTION_TRICORP, FactionDefinition::FACTION_CONFEDERACY,
                            FactionDefinition::FACTION_KOTH};

// Makes a ship in its own update, every so many ticks: a ship made during the map's tick.
class Maker : public qor::game::Entity {
public:
    std::function<void()> make;
    void _update() override {
        if (internalTicks % 20 == 0) make();
    }
};

class ShipLooks : public map_test::MapFixture {
protected:
    std::mt19937 random{17};
    std::vector<Planet> ring;
    std::vector<std::shared_ptr<NpcShipIcon>> ships;
    std::vector<std::shared_ptr<definitions::quest::QuestStage>> meetings;
    std::shared_ptr<definitions::quest::QuestStage> nowhere;  // the meeting of the ship whose position is not a number

    ShipLooks() { addFactions(); }
    void addFactions() {
        for (int f = 0; f < 9; ++f) {
            auto faction = std::make_shared<FactionDefinition>();
            faction->number = f;
            world->factions.push_back(faction);
        }
        // No ship is hostile to the player: a contact ends in a meeting or in nothing, and
        // no prompt stops the map.
        world->player->factionAffiliation.assign(9, 1.0);
    }
    // The game as a test starts it, the world and the scene new: a run leaves state behind
    // in the engine's statics, which the second run must not start from.
    void startAgain() {
        map_test::SceneRelease::releaseScene(scene);
        qor::Machine::currentlyUpdatingScene = nullptr;
        qor::Engine::reset();
        base::WorldData::loadDone = true;
        world = support::runningWorld();
        addFactions();
        scene = makeScene(true);
    }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    const Planet& planetOf(int i) { return ring[static_cast<std::size_t>((i % RING + RING) % RING)]; }

    std::shared_ptr<NpcShipIcon> ship(double x, double y, const Planet& from) {
        auto s = NpcShipIcon::create();
        const int faction = FACTIONS[pick(5)];
        s->factionNumber = faction;
        s->faction = world->factions[static_cast<std::size_t>(faction)];
        s->onPlanet = from;
        s->position->x = x;
        s->position->y = y;
        ships.push_back(s);
        return s;
    }
    // A meeting with the player's ship: it ends the stage and takes the ship away.
    void meeting(NpcShipIcon& s) {
        s.questStage = std::make_shared<definitions::quest::QuestStage>();
        meetings.push_back(s.questStage);
    }

    // Six planets in a ring of lanes 480 long; ships at the planets, ships on the lanes
    // heading either way, and a crowd standing on the player's first stop. The player's ship
    // flies round the ring, and a maker listed before it puts a meeting in its way now and
    // then, or a ship at a planet.
    void buildMap() {
        ring.clear();
        ships.clear();
        meetings.clear();
        auto maker = std::make_shared<Maker>();
        maker->construct();
        for (int i = 0; i < RING; ++i)
            ring.push_back(planet(600 + 480 * std::cos(i * 2 * std::numbers::pi / RING), 600 + 480 * std::sin(i * 2 * std::numbers::pi / RING)));
        for (int i = 0; i < RING; ++i) join(planetOf(i), planetOf(i + 1));
        const auto player = playerAt(planetOf(0));
        player->position->x = planetOf(0)->position->x;
        player->position->y = planetOf(0)->position->y;
        player->target = planetOf(1);
        player->flyQueue = std::make_shared<std::vector<Planet>>(std::vector<Planet>{planetOf(2), planetOf(3)});
        maker->make = [this, player] {
            if (pick(2) == 0) {
                meeting(*ship(player->position->x + uniform(-6, 6), player->position->y + uniform(-6, 6), nullptr));
                return;
            }
            const auto& at = planetOf(pick(RING));
            ship(at->position->x, at->position->y, at);
        };
        for (int i = 0; i < 360; ++i) {
            const int from = pick(RING);
            if (i % 3 == 0) {
                ship(planetOf(from)->position->x, planetOf(from)->position->y, planetOf(from));
                continue;
            }
            const Planet& to = planetOf(from + (i % 2 ? 1 : -1));
            const double t = uniform(0, 1);
            const auto& a = *planetOf(from)->position;
            auto s = ship(a.x + (to->position->x - a.x) * t, a.y + (to->position->y - a.y) * t, planetOf(from));
            s->target = to;
            if (i % 5 == 0) meeting(*s);
        }
        for (int i = 0; i < 30; ++i) {
            auto s = ship(planetOf(1)->position->x, planetOf(1)->position->y, planetOf(1));
            s->stationary = true;
            if (i % 2 == 0) meeting(*s);
        }
        meeting(*ship(std::numeric_limits<double>::quiet_NaN(), 0, nullptr));
        nowhere = meetings.back();
    }

    // Each tick, the ships in a fight or taken away, and the meetings ended.
    std::vector<std::string> run(bool throughGrid) {
        core::PlainRandom::seed(9);
        random.seed(17);
        buildMap();
        std::vector<std::string> log;
        for (int t = 0; t < TICKS; ++t) {
            if (throughGrid) {
                const galaxy::ShipGrid::Opening open(scene->shipGrid, scene->entities.get());
                tick();
            } else {
                tick();
            }
            std::string line;
            for (std::size_t i = 0; i < ships.size(); ++i)
                if (ships[i]->in_battle || ships[i]->_removed) line += std::to_string(i) + (ships[i]->_removed ? "x " : "f ");
            for (std::size_t i = 0; i < meetings.size(); ++i)
                if (meetings[i]->done) line += "m" + std::to_string(i) + " ";
            log.push_back(line);
        }
        return log;
    }
};

}  // namespace

TEST_F(ShipLooks, TheGridFindsWhatAWalkOfEveryShipFinds) {
    const auto throughGrid = run(true);
    const std::size_t fights = scene->entities->every<galaxy::ShipBattle>()->size();
    std::size_t met = 0;
    for (const auto& m : meetings) met += m->done;
    EXPECT_TRUE(nowhere->done) << "the ship whose position is not a number is met";
    // The same map again, in a game started again.
    startAgain();
    const auto walked = run(false);

    ASSERT_EQ(throughGrid.size(), walked.size());
    for (std::size_t t = 0; t < throughGrid.size(); ++t)
        ASSERT_EQ(throughGrid[t], walked[t]) << "the runs part at tick " << t;
    // The map was a real test: many fights started, and the player's ship met ships on its way.
    EXPECT_GT(fights, 20u);
    EXPECT_GT(met, 4u);
}
