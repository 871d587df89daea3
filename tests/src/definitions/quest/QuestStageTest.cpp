// The stage base: markers on the running map and the jump gates towards other systems, the
// delayed done count, instruction lines and the planet test by field.

#include <gtest/gtest.h>

#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageComplete.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageTalk.h"
#include "scenes/DockedScene.h"
#include "src/galaxy/MapFixture.h"

using definitions::quest::QuestDefinition;
using definitions::quest::QuestStage;

namespace {

// Tries the plain stage on a running map. A test sets the system shown and the planets in it,
// calls the stage directly, and reads its markers or its done flag. The quest is there only
// because update needs one.
class StageBase : public map_test::MapFixture {
protected:
    QuestDefinition quest;
    QuestStage stage;
};

}  // namespace

TEST_F(StageBase, TheMarkerPointsAtThePlanetOrTheGateTowardsItsSystem) {
    struct Case {
        int shown, target, marked;
    } cases[] = {{1, 12, 12}, {1, 3055, 26}, {1, 1004, 25}, {2, 7, 1025}, {2, 2010, 1026}, {3, 3, 2003}, {4, 9, 3003}};
    for (const auto& c : cases) {
        scene->worldNumber = c.shown;
        // The first number of the shown system's block: system 2 begins at 1000, so the extra
        // planet is 1500 and must never be marked.
        const int base = (c.shown - 1) * 1000;
        // The expected planet is at index 1 in each case. For 12 in system 1 the target and the
        // marked planet have the same number, and the later of the two wins.
        scene->allPlanets = {planet(0, 0, 0, c.target), planet(0, 0, 0, c.marked), planet(0, 0, 0, base + 500)};
        // Otherwise a marker left by the case before could pass for a new one.
        stage.markerEntity.reset();
        stage.setMarkerOnPlanet(c.target);
        ASSERT_TRUE(stage.markerEntity.lock()) << c.shown << " " << c.target;
        EXPECT_EQ(stage.markerEntity.lock(), scene->allPlanets[1])
            << c.shown << " " << c.target;
    }
}

TEST_F(StageBase, MarkersNeedASystemMapAndSeveralGoToTheList) {
    scene->worldNumber = 1;
    scene->allPlanets = {planet(0, 0, 0, 12), planet(0, 0, 0, 12)};
    stage.setMarkerOnPlanet(12);
    EXPECT_EQ(stage.markerEntity.lock(), scene->allPlanets[1]) << "the last of two alike";
    // The list has to exist before markers are collected in it; each of the two matching planets
    // then adds an entry.
    stage.markerEntities = std::make_shared<std::vector<QuestStage::EntityRef>>();
    stage.setMarkerOnPlanet(12, true);
    EXPECT_EQ(stage.markerEntities->size(), 2u);
    stage.markerEntity.reset();
    scene->solarSystem = false;
    stage.setMarkerOnPlanet(12);
    EXPECT_FALSE(stage.markerEntity.lock()) << "the overview marks nothing";
    // With a port running there is no map to search, so the lookups below must answer no and null
    // instead of failing.
    qor::Machine::currentlyUpdatingScene = scenes::DockedScene::create();
    stage.setMarkerOnPlanet(12);
    EXPECT_FALSE(stage.markerEntity.lock()) << "nor does a port";
    EXPECT_FALSE(stage.planetInSolarSystem(12));
    EXPECT_FALSE(stage.getPlanet(12));
}

TEST_F(StageBase, DelayedDoneCountsOnceAndIsNotRestarted) {
    stage.setDelayedDone(3);
    stage.update(quest);
    // The count is already running, so 5 is ignored: 3 falls to 2, then 1, and the third update
    // finishes the stage.
    stage.setDelayedDone(5);
    stage.update(quest);
    EXPECT_FALSE(stage.done);
    stage.update(quest);
    EXPECT_TRUE(stage.done);
    QuestStage idle;
    // A delay of 0 starts no count, so it does not mean done at once.
    idle.setDelayedDone(0);
    idle.update(quest);
    EXPECT_FALSE(idle.done);
}

TEST_F(StageBase, InstructionLines) {
    struct Case {
        const char* description;
        const char* line;
    } cases[] = {{"  Fly to Tarrow  ", "Fly to Tarrow."}, {"Done!", "Done!"}, {"Wait.", "Wait."}, {"", ""}, {"   ", ""}};
    for (const auto& c : cases) {
        stage.description = c.description;
        // Outer spaces go and a full stop is added, unless the text already ends in "." or "!". A
        // blank text stays empty and gets no stop.
        EXPECT_EQ(stage.getInstructions(), c.line) << c.description;
    }
}

TEST_F(StageBase, ThePlanetTestReadsAWholeNumberPlanetField) {
    definitions::quest::QuestStageGoToBar bar;
    bar.planet = 40;
    EXPECT_TRUE(bar.effectsPlanet(40));
    EXPECT_FALSE(bar.effectsPlanet(41));
    definitions::quest::QuestStageComplete complete;
    // This kind has no planet field, and that must not be read as planet 0.
    EXPECT_FALSE(complete.effectsPlanet(0));
    definitions::quest::QuestStageTalk talk;  // its planets are a text list
    talk.planet = "40";
    EXPECT_FALSE(talk.effectsPlanet(40));
}
