// The stages of the map: flying over and landing, gates, ambushes and hunters, the flight
// countdown, pod searches with alternates, freed planets, chases, and the outlaw's scene.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestStageChase.h"
#include "definitions/quest/QuestStageFlyAround.h"
#include "definitions/quest/QuestStageFlyOverPlanet.h"
#include "definitions/quest/QuestStageFreePlanet.h"
#include "definitions/quest/QuestStageGalfordOpen.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageMine.h"
#include "definitions/quest/QuestStageRobinGoodEncounter.h"
#include "definitions/quest/QuestStageSearch.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MiscPrompt.h"
#include "objects/PlanetPod.h"
#include "scenes/DialogScene.h"
#include "src/definitions/quest/StageScenes.h"
#include "src/support/FixtureGalaxy.h"

using namespace definitions::quest;

namespace {

// Adds nothing to its base and serves to give these tests their suite name. The map, the port, the
// quest and helpers such as step, land, onMap and playerAt come from StageScenes. Tests that set a
// stage's fields and step it alone keep it on the stack; those that hand it to a quest or let a
// ship point back to it hold it in a shared_ptr.
class MapStages : public quest_test::StageScenes {};

}  // namespace

TEST_F(MapStages, FlyOverEndsAtRestOnThePlanet) {
    QuestStageFlyOverPlanet stage;
    stage.planet = 12;
    scene->worldNumber = 1;
    const auto target = planet(0, 0, 0, 12);
    scene->allPlanets = {target};
    // The ship already stands on planet 12 here, so position alone does not end the stage. While
    // the ship still has a target it is only passing, and clearing the target is what finishes the
    // stage on the next step.
    const auto ship = playerAt(target);
    ship->target = planet(50, 0, 0, 13);
    step(stage);
    EXPECT_FALSE(stage.done) << "passing through";
    ship->target = nullptr;
    step(stage);
    EXPECT_TRUE(stage.done);
}

// What the step points at is learnt on each tick of a system map (the gate, for a planet of
// another system) and kept through a port, where nothing is marked.
TEST_F(MapStages, TheStepKeepsWhereItPointedOnTheMapThroughAPort) {
    auto stage = std::make_shared<QuestStageFlyOverPlanet>();
    quest->stages = {stage};
    stage->planet = 12;
    scene->worldNumber = 1;
    scene->allPlanets = {planet(0, 0, 0, 12), planet(90, 0, 0, 25)};
    quest->update();
    // A second tick on the same map must leave a single 12 in the list, so the stage has to
    // replace or skip what it noted before, not append to it.
    quest->update();
    EXPECT_EQ(stage->pointsAt, std::vector<int>{12}) << "once a tick";
    land(5);
    quest->update();
    EXPECT_EQ(stage->pointsAt, std::vector<int>{12}) << "kept in port";
    // Planet 1012 belongs to the second system, so it is not among this map's planets. The stage
    // falls back to 25, the gate from the first system to the second, and the 12 learnt earlier
    // must be gone.
    stage->planet = 1012;
    onMap();
    quest->update();
    EXPECT_EQ(stage->pointsAt, std::vector<int>{25}) << "the gate towards its system";
}

// The docking limit is strict: 200 ticks leave the stage open and 201 end it. A gate is never
// docked at, so for a gate the stage looks at which system's map the player is on.
TEST_F(MapStages, LandingNeedsMoreThan200DockedTicksAndGatesEndOnTheirSystemsMap) {
    QuestStageLandOnPlanet landing;
    landing.planet = 30;
    land(30, 200);
    step(landing);
    EXPECT_FALSE(landing.done);
    port->ticks = 201;
    step(landing);
    EXPECT_TRUE(landing.done);
    // Each row pairs a gate's number with the system it leads to, which is not the one it stands
    // in: 25 stands in system 1 and leads to 2, while 1025 stands in system 2 and leads to 1.
    struct Case {
        int gate, system;
    } gates[] = {{25, 2}, {2003, 2}, {26, 4}, {1026, 3}, {1025, 1}, {3003, 1}};
    for (const auto& c : gates) {
        QuestStageLandOnPlanet through;
        through.planet = c.gate;
        onMap();
        // The case must begin on some other system's map, or the first step would already end it.
        // Gates to system 1 therefore start from 2 and the rest start from 1.
        scene->worldNumber = c.system == 1 ? 2 : 1;
        step(through);
        EXPECT_FALSE(through.done) << c.gate;
        scene->worldNumber = c.system;
        step(through);
        EXPECT_TRUE(through.done) << c.gate << ": the first tick of the system's map";
    }
}

TEST_F(MapStages, AnAmbushIsSprungOnceNearThePlanet) {
    QuestStageLandOnPlanet landing;
    landing.planet = 30;
    landing.ambushLevel = 1;
    landing.ambushDialog = 4;
    landing.occupiedLevel = 2;
    landing.dialogFile = "dialog_galili.dat";
    scene->worldNumber = 1;
    const auto target = planet(1000, 0, 0, 30);
    scene->allPlanets = {target};
    // The player begins 1000 units from planet 30. At that distance the occupation is already set
    // up by the first step, but the ambush is not.
    const auto ship = playerAt(planet(0, 0, 0, 31));
    step(landing);
    EXPECT_TRUE(target->occupied);
    EXPECT_FALSE(landing.createdAmbush);
    // Now 150 units from the planet at x 1000, which is near enough to spring the ambush. The
    // three steps that follow would leave three ships if createdAmbush did not hold back the later
    // ones.
    ship->position->x = 850;
    step(landing, 3);
    EXPECT_TRUE(landing.createdAmbush);
    const auto ships = *scene->entities->every<galaxy::NpcShipIcon>();
    ASSERT_EQ(ships.size(), 1u) << "once";
    const auto& ambusher = static_cast<galaxy::NpcShipIcon&>(*ships[0]);
    EXPECT_EQ(ambusher.factionNumber, 1) << "pirates by default";
    EXPECT_TRUE(ambusher.chasingPlayer);
    EXPECT_EQ(ambusher.onPlanet, target);
    ASSERT_EQ(requestedDialogs().size(), 1u);
    // Dialog numbers in stage data count from one and the requested index counts from zero, so
    // ambushDialog 4 asks for 3.
    EXPECT_EQ(requestedDialogs().front(), 3);
}

// What is left is time minus ticks, at 100 ticks to the second with the fraction dropped. For
// example 6150 gives 61 whole seconds, shown as 1:01, and 99 gives 0:00. With nothing left the
// text is empty, not 0:00.
TEST_F(MapStages, TheCountdownShowsMinutesAndSeconds) {
    QuestStageFlyAround flight;
    flight.showCountdown = 1;
    flight.ticks = 60;
    struct Case {
        int remaining;
        const char* text;
    } cases[] = {{6150, "1:01"}, {100, "0:01"}, {99, "0:00"}, {0, ""}};
    for (const auto& c : cases) {
        flight.time = flight.ticks + c.remaining;
        EXPECT_EQ(flight.getTimeDisplay(), c.text) << c.remaining;
    }
    flight.ticks = 49;
    flight.time = 5000;
    EXPECT_EQ(flight.getTimeDisplay(), "") << "nothing in the first 50 ticks";
}

TEST_F(MapStages, TheFlightCountsOnceOutAndOpensItsDialogsAtTheirTimes) {
    QuestStageFlyAround flight;
    flight.time = 10;
    // Times and dialogs pair up by position, and each time is the number of ticks left. 10 goes
    // with dialog 2 and 5 with dialog 4, requested as 1 and 3. The x spoils the pair with 7, and
    // the final 3 has no dialog to go with it.
    flight.countdownTimes = "10,x,5,3";
    flight.countdownDialogs = "2,7,4";  // shorter, with an entry that is no number: skipped
    flight.dialogFile = "dialog_derader.dat";
    land(3, 300);
    step(flight, 5);
    EXPECT_EQ(flight.ticks, 0) << "not yet taken off";
    ASSERT_EQ(requestedDialogs().size(), 1u) << "the dialog at the full time opens at once";
    onMap();
    // The bound of 40 turns a flight that never ends into a failed expectation instead of a hang.
    for (int i = 0; i < 40 && !flight.done; ++i) {
        step(flight);
        // Called for its effect, with the result dropped. The list it returns builds up over
        // calls, which is why the read after the loop still holds the dialog opened in port.
        requestedDialogs();
    }
    EXPECT_TRUE(flight.done);
    const std::vector<int> opened = requestedDialogs();
    EXPECT_EQ(opened, (std::vector<int>{1, 3})) << "the bad pair and the missing dialog are left out";
}

// Searching an alternate uses it up without ending the stage; only the stage's own planet, 20,
// does that. Both spellings of the list must behave alike, so a trailing comma may not count as a
// third, empty planet.
TEST_F(MapStages, AlternatesAreSearchedOnceWithOrWithoutATrailingComma) {
    for (const char* alternates : {"12,15", "12,15,"}) {
        auto search = std::make_shared<QuestStageSearch>();
        search->planet = 20;
        search->alternatePlanets = alternates;
        search->endDialog = "3";
        EXPECT_TRUE(search->effectsPlanet(15)) << alternates;
        EXPECT_FALSE(search->effectsPlanet(13));
        EXPECT_FALSE(search->handlePlanetPod(true, 12)) << "a mining pod finds nothing for a search";
        EXPECT_TRUE(search->handlePlanetPod(false, 12));
        // One flag for each alternate in list order: 12 has been searched and 15 has not.
        EXPECT_EQ(search->alternatesSearched, "1,0") << alternates;
        EXPECT_FALSE(search->done);
        EXPECT_FALSE(search->validPlanet(12)) << "searched once";
        EXPECT_FALSE(search->handlePlanetPod(false, 12));
        // effectsPlanet and validPlanet part ways here. The first asks whether a planet belongs to
        // the stage at all, the second whether there is still something to search there.
        EXPECT_TRUE(search->effectsPlanet(12)) << "still the stage's planet";
        EXPECT_TRUE(search->validPlanet(15));
        EXPECT_TRUE(search->handlePlanetPod(false, 20));
        EXPECT_TRUE(search->done);
    }
}

TEST_F(MapStages, PodsLeaveOncePerLandingAfter200Ticks) {
    QuestStageMine mine;
    mine.planet = 30;
    land(30, 200);
    step(mine);
    EXPECT_TRUE(port->entities->every<objects::PlanetPod>()->empty());
    port->ticks = 201;
    // Three steps past the limit still give three pods in all, so the launch is not repeated on
    // each tick. The delay of 100 on the third keeps the pods from leaving together.
    step(mine, 3);
    const auto pods = *port->entities->every<objects::PlanetPod>();
    ASSERT_EQ(pods.size(), 3u);
    const auto& first = static_cast<objects::PlanetPod&>(*pods[0]);
    EXPECT_TRUE(first.first && first.mining && first.questBased);
    EXPECT_EQ(static_cast<objects::PlanetPod&>(*pods[2]).delay, 100);
    // The reverse of the search stage: a mining stage turns away a pod that is not mining and
    // accepts one that is, at the same planet.
    EXPECT_FALSE(mine.handlePlanetPod(false, 30));
    EXPECT_TRUE(mine.handlePlanetPod(true, 30));
}

TEST_F(MapStages, FreedPlanetsEndTheStageOnceBothOccupiersHaveGone) {
    QuestStageFreePlanet free;
    free.planet = "12,14";
    free.faction = 1;
    scene->worldNumber = 1;
    const auto a = planet(0, 0, 0, 12);
    const auto b = planet(100, 0, 0, 14);
    scene->allPlanets = {a, b};
    step(free);
    EXPECT_TRUE(a->occupied && b->occupied);
    EXPECT_EQ(a->occupationFaction, 1);
    EXPECT_FALSE(a->occupationGeneralAttacks);
    // The occupying ships are put in by hand, and the step after this lets the stage see and mark
    // both. Removing one then leaves the stage open, and only the loss of the second ends it.
    a->occupationShip = galaxy::NpcShipIcon::create();
    b->occupationShip = galaxy::NpcShipIcon::create();
    step(free);
    EXPECT_EQ(free.markerEntities->size(), 2u);
    a->occupationShip->remove(false);
    step(free);
    EXPECT_FALSE(free.done);
    b->occupationShip->remove(false);
    step(free);
    EXPECT_TRUE(free.done);
}

TEST_F(MapStages, AChaseSkipsPlanetsOffTheMapAndHullsOutsideTheTable) {
    auto chase = std::make_shared<QuestStageChase>();
    // Only 12 is on this map, so the ship must start there in spite of the two entries that cannot
    // be found. The override of 5000 lies outside the hull table and must not stop the ship from
    // being made.
    chase->planets = "12,999,14";
    chase->shipOverride = 5000;
    chase->name = "Orwell Frank";
    scene->worldNumber = 1;
    const auto a = planet(0, 0, 0, 12);
    a->number = 12;
    scene->allPlanets = {a};
    step(*chase);
    const auto ship = std::dynamic_pointer_cast<galaxy::NpcShipIcon>(chase->ship.lock());
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->onPlanet, a);
    EXPECT_EQ(ship->questStage, chase);
    EXPECT_EQ(ship->factionNumber, 8) << "neutral by default";
    EXPECT_EQ(ship->noCollideTicks, QuestStageChase::NO_COLLIDE_TICKS);
    // The ship is made on the first step, and the marker is checked after a further one.
    step(*chase);
    EXPECT_EQ(chase->markerEntity.lock(), ship);
    ship->remove(false);
    step(*chase);
    EXPECT_TRUE(chase->done);
}

TEST_F(MapStages, AChaseWhoseFirstPlanetIsElsewhereOnlyMarksIt) {
    auto chase = std::make_shared<QuestStageChase>();
    // Planet 3055 lies in the fourth system while the map shows the first. No quarry is made; the
    // marker goes to 26, the gate that leads to the fourth system.
    chase->planets = "3055";
    scene->worldNumber = 1;
    const auto gate = planet(0, 0, 0, 26);
    scene->allPlanets = {gate};
    step(*chase);
    EXPECT_FALSE(chase->ship.lock());
    EXPECT_EQ(chase->markerEntity.lock(), gate);
}

TEST_F(MapStages, TheOutlawsSceneRunsOnItsTimelineEvenWithoutShips) {
    auto encounter = std::make_shared<QuestStageRobinGoodEncounter>();
    encounter->dialogFile = "dialog_derader.dat";
    scene->worldNumber = 1;
    step(*encounter, 10);
    EXPECT_EQ(encounter->ticks, 0) << "only on the fourth system's map";
    scene->worldNumber = 4;
    // Cleared first, so that finding it true five counts later proves the stage itself set it.
    scene->createNoShips = false;
    // A map with no planet to place ships at: every ship asked for at count 5 is missing.
    step(*encounter, 5);
    EXPECT_TRUE(scene->createNoShips);
    EXPECT_FALSE(encounter->robinShip.lock());
    std::vector<int> dialogs;
    // The count ends at 1000, so 1200 steps leave room to finish while still bounding a scene that
    // gets stuck.
    for (int i = 0; i < 1200 && !encounter->done; ++i) {
        step(*encounter);
        if (requestedDialogs().size() > dialogs.size())
            dialogs.push_back(requestedDialogs().back());
    }
    EXPECT_TRUE(encounter->done);
    EXPECT_EQ(encounter->ticks, 1000);
    EXPECT_EQ(dialogs, (std::vector<int>{121, 122, 123})) << "a missing outlaw counts as near";
}

// The outlaw's scene on a map with the places it names: the four Tricorp ships go up one by one
// in a flash, an explosion and a big explosion where each stood; a Tricorp ship still there at
// count 700 limps away without a blast.
TEST(OutlawScene, TheTricorpShipsGoUpOneByOneAndAStragglerLeavesWithoutABlast) {
    support::FixtureGalaxy fixture;
    fixture.place(0, -3000, 0);  // where the player starts, far from the scene
    const int places[] = {3002, 3045, 3055, 3013, 3012};
    for (int i = 0; i < 5; ++i) fixture.place(places[i], 300.0 * i, 0);
    // The lanes sit at the midpoints between neighbouring places, which are 300 apart: 150, 450,
    // 750 and 1050.
    for (int i = 0; i < 4; ++i) fixture.lane(150 + 300.0 * i, 0, true);
    const auto map = fixture.open(0);
    for (int i = 0; i < 10; ++i) fixture.tick();
    map->worldNumber = 4;
    QuestStageRobinGoodEncounter encounter;
    encounter.dialogFile = "dialog_derader.dat";
    QuestDefinition quest;
    // Each dialog is read and closed at once, as a player clicking through it would.
    const auto step = [&] {
        // The stage is updated directly here and not from within the map's own tick, so the scene
        // being updated has to be named by hand before each call.
        qor::Machine::currentlyUpdatingScene = map;
        encounter.update(quest);
        // The qualified call runs the plain Entity removal and bypasses any override in the
        // dialog's own class.
        for (const auto& e : *map->entities->every<dialog::DialogContainer>()) e->qor::game::Entity::remove();
        scenes::DialogScene::creationQueue.clear();
        map->changedLayeTicks = map->ticks - 10;
    };
    // Counts live animated entities, ships excepted, standing exactly on a point. Something else
    // may already stand there, so callers compare the count before and after instead of expecting
    // a fixed number.
    const auto effectsAt = [&](double x, double y) {
        int n = 0;
        for (const auto& e : *map->entities->allEntities)
            n += !e->_removed && !std::dynamic_pointer_cast<galaxy::NpcShipIcon>(e) && e->position->x == x &&
                 e->position->y == y && e->animator;
        return n;
    };
    while (encounter.ticks < 5) step();
    ASSERT_EQ(encounter.tricorpShips.size(), 4u);
    const auto outlaw = encounter.robinShip.lock();
    ASSERT_TRUE(outlaw);
    map->playerIcon->position->x = outlaw->position->x;  // close enough for the talk at 300
    map->playerIcon->position->y = outlaw->position->y;

    for (std::size_t i = 0; i < 4; ++i) {
        // The shared pointer keeps the ship alive after the map lets it go, so that _removed can
        // still be read. Its position is also copied beforehand, to know where the blast should
        // be.
        const auto ship = encounter.tricorpShips[i].lock();
        ASSERT_TRUE(ship);
        const double x = ship->position->x, y = ship->position->y;
        const int before = effectsAt(x, y);
        while (encounter.ticks < 400 + 50 * static_cast<int>(i)) step();
        EXPECT_TRUE(ship->_removed) << "ship " << i;
        EXPECT_EQ(effectsAt(x, y), before + 3) << "a flash, an explosion and a big explosion for ship " << i;
    }

    // This ship is made through the map and never joins encounter.tricorpShips. Its removal at
    // count 700 therefore shows that the stage clears ships by their faction on the map and not
    // just from its own list.
    const auto straggler = map->createNpcShip(true, true);
    ASSERT_TRUE(straggler);
    straggler->setFaction(definitions::factions::FactionDefinition::FACTION_TRICORP);
    const double x = straggler->position->x, y = straggler->position->y;
    const int before = effectsAt(x, y);
    while (encounter.ticks < 700) step();
    EXPECT_TRUE(straggler->_removed);
    EXPECT_EQ(effectsAt(x, y), before) << "no blast for the ships sent away";
    // The clearing at 700 must spare the outlaw, whose own part runs on towards the end at count
    // 1000.
    EXPECT_FALSE(outlaw->_removed);
    while (!encounter.done) step();
    EXPECT_EQ(encounter.ticks, 1000);
}

// A chase ends when its ship is removed from the map being played, but not when the ship
// disappears along with a map that was left. In both cases the stage has lost its quarry, and it
// must tell the two apart.
TEST_F(MapStages, AMapThatWasLeftFreesTheShipItsStageWatched) {
    core::TraceCapture traces;
    auto chase = std::make_shared<QuestStageChase>();
    chase->planets = "12";
    scene->worldNumber = 1;
    step(*chase);
    ASSERT_FALSE(chase->ship.expired());

    // Lets go of the old map altogether. The stage holds its ship only weakly, so the ship must
    // expire here; if it did not, something would still be keeping it alive.
    map_test::SceneRelease::releaseScene(scene);
    scene = makeScene(true);
    EXPECT_TRUE(chase->ship.expired()) << "the map that was left took its ship with it";

    scene->worldNumber = 1;
    step(*chase);
    EXPECT_FALSE(chase->done) << "a ship left behind on another map is not one that was caught";
    EXPECT_TRUE(chase->ship.lock()) << "the quarry is made again on this map";
}

TEST_F(MapStages, GalfordOpenCountsOnTheFirstSystemsMapOpensAtFourHundredAndEndsAfter2500) {
    QuestStageGalfordOpen galford;
    scene->worldNumber = 2;
    step(galford, 50);
    EXPECT_EQ(galford.ticks, 0) << "it counts only on the first system's map";
    // A map with no place for a ship: every ship asked for is skipped and the count goes on.
    scene->worldNumber = 1;
    scene->guiLayerPush();  // nor does a panel over the map hold the count
    step(galford, 399);
    EXPECT_FALSE(world->player->galfordOpen);
    step(galford);
    EXPECT_TRUE(world->player->galfordOpen) << "at count 400";
    // From 400 these steps bring the count to exactly 2500, where the stage is still open. It
    // takes one more tick to end it.
    step(galford, 2100);
    EXPECT_EQ(galford.ticks, 2500);
    EXPECT_FALSE(galford.done);
    step(galford);
    EXPECT_TRUE(galford.done) << "after count 2500";
    EXPECT_EQ(scene->entities->every<galaxy::NpcShipIcon>()->size(), 0u);
}

// A landing that ends a step in port, where the tracker is not shown, is told in a notice that
// names the step, its pay and the next step; one with an end dialog is told by the dialog.
TEST_F(MapStages, ALandingStepEndsToldInPortUnlessItsDialogTellsIt) {
    for (const bool withDialog : {false, true}) {
        auto held = std::make_shared<QuestDefinition>();
        held->name = "Cold Storage";
        auto landing = std::make_shared<QuestStageLandOnPlanet>();
        landing->planet = 30;
        landing->description = "Land at Greywater";
        landing->payment = 250;
        // The only difference between the two runs. With an end dialog set, the notice must stay
        // away, or the player would be told the same thing twice.
        if (withDialog) landing->endDialog = "1";
        auto back = std::make_shared<QuestStage>();
        back->description = "Return to Morton Dix";
        held->stages = {landing, back};
        world->player->quests = {held};
        land(30, 201);
        // The quest is updated here, not the stage alone, because moving on to the next stage and
        // telling the player are the quest's work. At 201 docked ticks one update is enough to end
        // the landing.
        held->update();
        ASSERT_EQ(held->stage, 1) << withDialog;
        const auto& notices = *port->entities->every<gui::MiscPrompt>();
        if (withDialog) {
            EXPECT_TRUE(notices.empty()) << "the dialog tells it";
            continue;
        }
        ASSERT_EQ(notices.size(), 1u);
        const auto& notice = static_cast<const gui::MiscPrompt&>(*notices.front());
        EXPECT_EQ(notice._name, "Cold Storage");
        EXPECT_EQ(notice._text, "Land at Greywater: done. You are paid $250. Next: Return to Morton Dix.");
    }
}
