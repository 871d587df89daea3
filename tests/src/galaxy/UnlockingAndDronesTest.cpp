// The unlocking identity of a planet and the display of a running unlock; the mining drones
// around a mined planet and the "You are here!" hint.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/LocationHint.h"
#include "galaxy/MiningDrone.h"
#include "gui/UnlockingPlanetDisplay.h"
#include "screens/Bar.h"
#include "objects/Hint.h"
#include "platform/Files.h"
#include "qor/font/BitmapFont.h"
#include "qor/flash/display/Image.h"
#include "src/galaxy/MapFixture.h"

using definitions::character::PlayerDefinition;
using gui::UnlockingPlanetDisplay;

namespace {

// Writes unlocking and mining state straight into the player's record, ticks the map, and reads
// what planets, bars, drones and hints made of it. An unlock is recorded as a planet's identity
// string with its length, progress and skill; the display looks for the planet with that identity
// on the current map and rebuilds its bars when the record changes to another. Planets get their
// dock record from docked before the tick after which their numbers are read.
class Unlocking : public map_test::MapFixture {
protected:
    // The game's font, so the bars' texts are written and can be read back.
    void SetUp() override {
        MapFixture::SetUp();
        // The data directory has to be set before the font is initialised, so that the font is
        // found in the source tree. It is a process-wide setting, which is why TearDown resets it
        // for the tests that follow.
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
    }
    void TearDown() override {
        MapFixture::TearDown();
        platform::Files::reset();
    }
    // The text written on a bar, as its inner tag last showed it.
    static std::string innerText(const screens::Bar& bar) {
        // A bar without an inner tag, or with one that has had no text written, gives an empty
        // string instead of a failed lookup.
        return bar.innerTag && bar.innerTag->vars->exists("oldText") ? bar.innerTag->vars->get("oldText").toString()
                                                                     : std::string();
    }
    // The world's dock records, so a planet's numbers find their record.
    Planet docked(double x, double y, int number, int minimumSkill) {
        world->definition = world->definition ? world->definition : std::make_shared<definitions::world::WorldDefinition>();
        if (world->definition->galaxies.empty())
            world->definition->galaxies.push_back(std::make_shared<definitions::world::GalaxyDefinition>());
        auto& docks = world->definition->galaxies.front()->dockLocations;
        auto p = planet(x, y, minimumSkill, number);
        // The table is indexed by the planet's full number, so 3012 needs 3013 entries. It only
        // grows: records of planets docked earlier in the test stay, unless the same number is
        // used again.
        if (docks.size() <= static_cast<std::size_t>(number)) docks.resize(static_cast<std::size_t>(number) + 1);
        docks[static_cast<std::size_t>(number)] = p->definition;
        return p;
    }
    void unlocking(const std::string& id, int age, int progress, int skill) {
        auto& p = *world->player;
        p.unlockingDestinationData = id;
        p.unlockAge = age;
        p.unlockProgress = progress;
        p.unlockSkill = skill;
    }
};

}  // namespace

TEST_F(Unlocking, TheIdentityNamesSystemPlanetTimeAndLevelAsFirstAsked) {
    navigation(2);
    // The number holds both parts of the identity: 3012 is galaxy 3, planet 12.
    const auto p = docked(0, 0, 3012, 4);
    tick();
    EXPECT_EQ(p->galaxyNumber, 3);
    EXPECT_EQ(p->planetNumber, 12);
    EXPECT_EQ(p->unlockTime(), 3000);
    EXPECT_EQ(p->getUniqueId(), "3/12/3000/4");
    // A higher skill halves the time to 1500, but the identity keeps the 3000 it was first built
    // with. An unlock already recorded under that string can thus still be matched to its planet.
    navigation(4);
    EXPECT_EQ(p->unlockTime(), 1500);
    EXPECT_EQ(p->getUniqueId(), "3/12/3000/4") << "built once";

    struct Case {
        bool beacon, deadSpace;
        int ticks;
    };
    navigation(1);
    // The factor 3 is level 4 less Navigation 1. With both flags set, dead space decides: 500 * 3
    // and not 300 * 3.
    for (const Case c : {Case{true, false, 300 * 3}, Case{false, true, 500 * 3}, Case{true, true, 500 * 3}}) {
        const auto q = docked(0, 0, 3013, 4);
        q->definition->beacon = c.beacon;
        q->definition->deadSpace = c.deadSpace;
        tick();
        EXPECT_EQ(q->unlockTime(), c.ticks);
    }
}

TEST_F(Unlocking, UnlockingGrowsThePlayersTablePastItsRows) {
    const auto p = docked(0, 0, 7004, 1);
    tick();
    // Number 7004 means row 7, column 4, so the table must have at least eight rows before the
    // write.
    p->unlock();
    ASSERT_GT(world->player->planetsUnlocked.size(), 7u);
    EXPECT_EQ(world->player->planetsUnlocked[7][4], 1.0);
}

TEST_F(Unlocking, TheDisplayFollowsTheRecordWithBarsAndACaption) {
    navigation(2);
    const auto p = docked(300, 300, 1005, 5);
    p->setImage(qor::flash::display::Image::create(40, 40));
    const auto display = UnlockingPlanetDisplay::create();
    tick();
    EXPECT_FALSE(display->globalBar) << "idle while the record names no unlock";

    // 950 of 10000 is 0.095 of the bar. The 9050 ticks left are 90.5 seconds at 100 ticks a
    // second, and the half is dropped: "1:30s". The 250 ticks of the later unlock likewise show as
    // "0:02s".
    unlocking(p->getUniqueId(), 10000, 950, 5);
    tick();
    ASSERT_TRUE(display->bar);
    ASSERT_TRUE(display->globalBar);
    ASSERT_TRUE(display->textDisplay);
    EXPECT_EQ(display->planet, p);
    EXPECT_DOUBLE_EQ(display->bar->position->y, 280) << "on the planet's top edge";
    EXPECT_EQ(innerText(*display->bar), "1:30s");
    EXPECT_DOUBLE_EQ(display->bar->progress, 0.095);
    EXPECT_FALSE(display->globalBar->isHidden()) << "level 5 is Navigation 2 plus 3";

    // One level more than Navigation 2 plus 3 allows. The bars are hidden but not taken away, so
    // the text asking for a higher level can still be read from the inner tag.
    world->player->unlockSkill = 6;
    tick();
    EXPECT_TRUE(display->globalBar->isHidden());
    EXPECT_TRUE(display->bar->isHidden());
    EXPECT_EQ(innerText(*display->bar), "Level Up Navigation");

    // Held here because the display lets go of this bar when it rebuilds, and the test still has
    // to see that it was removed.
    const auto oldBar = display->bar;
    const auto other = docked(600, 300, 1006, 1);
    unlocking(other->getUniqueId(), 250, 0, 0);
    tick();
    EXPECT_TRUE(oldBar->_removed) << "another unlock rebuilds in the same tick";
    EXPECT_EQ(display->planet, other);
    EXPECT_EQ(innerText(*display->bar), "0:02s");

    // Progress equal to the length already counts as finished.
    world->player->unlockProgress = 250;
    tick();
    EXPECT_FALSE(display->bar) << "done";
    unlocking("", 0, 0, 0);
    tick();
    EXPECT_FALSE(display->globalBar);
}

TEST_F(Unlocking, AnUnlockOfAnotherMapShowsOnlyTheSmallBar) {
    const auto display = UnlockingPlanetDisplay::create();
    // No planet on this map has this identity, so there is no place for a bar on a planet; the
    // small one shows 300 / 1500 = 0.2.
    unlocking("5/2/1500/1", 1500, 300, 1);
    tick();
    EXPECT_FALSE(display->bar);
    ASSERT_TRUE(display->globalBar);
    EXPECT_DOUBLE_EQ(display->globalBar->position->x, 150);
    EXPECT_DOUBLE_EQ(display->globalBar->progress, 0.2);
    unlocking("5/2/1500/1", 0, 0, 1);
    tick();
    EXPECT_FALSE(display->globalBar) << "an unlock of no length counts as done";
}

TEST_F(Unlocking, DronesHoverWhileMiningBrightenWhenReadyAndFadeWhenCollected) {
    const auto p = planet(500, 500);
    // The picture's size sets how far drones may stray: 35 and 21 are 35 percent of its width of
    // 100 and height of 60.
    p->setImage(qor::flash::display::Image::create(100, 60));
    auto& player = *world->player;
    player.startMining(1, 3);
    std::vector<std::shared_ptr<galaxy::MiningDrone>> drones;
    for (int i = 0; i < 3; ++i) drones.push_back(galaxy::MiningDrone::create(p, 1, 3));
    for (const auto& d : drones) {
        EXPECT_LE(std::abs(d->position->x - 500), 35);
        EXPECT_LE(std::abs(d->position->y - 500), 21);
    }
    tick(5);
    EXPECT_EQ(drones[0]->miningState, PlayerDefinition::MINING_STATE_IN_PROGRESS);
    // Full progress is written directly, so the drones find the mining ready without its real
    // length having to pass.
    player.miningProgress[1][3] = PlayerDefinition::MINING_REAL_WORLD_LENGTH;
    tick(200);
    EXPECT_DOUBLE_EQ(drones[0]->tintr, 1 + 1.5 * 192 / 255);
    player.clearMiningState(1, 3);
    tick(32);
    EXPECT_FALSE(drones[0]->_removed);
    tick();
    EXPECT_TRUE(drones[0]->_removed) << "on its 33rd dying tick";
}

TEST_F(Unlocking, YouAreHereShowsFromTick51To399ForNewCaptains) {
    const auto icon = playerAt(planet(100, 100));
    const auto hint = galaxy::LocationHint::create(icon);
    tick(50);
    EXPECT_TRUE(objects::Hint::allHints.empty());
    tick();
    ASSERT_EQ(objects::Hint::allHints.size(), 1u);
    EXPECT_DOUBLE_EQ(objects::Hint::allHints.front()->scaleX, 1.25);
    // This brings the hint to tick 400, the one tick between its last refresh and its removal at
    // 401.
    tick(349);
    EXPECT_FALSE(hint->_removed) << "at 400 it neither refreshes nor goes";
    tick();
    EXPECT_TRUE(hint->_removed);

    // Above the level limit the hint goes on its first tick, without waiting for tick 51.
    world->player->level = 11;
    const auto seasoned = galaxy::LocationHint::create(icon);
    tick();
    EXPECT_TRUE(seasoned->_removed);
}
