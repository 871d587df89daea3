// The bar and conversation stages: people placed in bars, unlocked by conversations,
// ending early or after the bar is left; opening a bar; returning to the giver.

#include <gtest/gtest.h>

#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageReturn.h"
#include "definitions/quest/QuestStageTalk.h"
#include "panels/BarItem.h"
#include "qor/Machine.h"
#include "scenes/DialogScene.h"
#include "src/definitions/quest/StageScenes.h"

using definitions::quest::QuestStageTalk;

namespace {

// The fixture under these tests supplies the map scene, the port, the quest and the land, openBar
// and step helpers. The talk stage is held by a shared pointer because its bar people hand back a
// shared questStage that must compare equal to it.
class BarStages : public quest_test::StageScenes {
protected:
    std::shared_ptr<QuestStageTalk> talk = std::make_shared<QuestStageTalk>();

    // Asks the stage afresh on each call, so the same planet can give a different list after a
    // conversation. An empty result means nobody there can be spoken to now.
    std::vector<std::string> namesAt(int planetNumber) {
        std::vector<std::string> names;
        for (const auto& p : talk->getBarPeople(planetNumber)) names.push_back(p->name);
        return names;
    }
};

}  // namespace

TEST_F(BarStages, OnePersonEndsTheStageAtTheFirstWord) {
    talk->planet = "30";
    talk->name = "Ada";
    talk->talkText = "Hello~there";
    ASSERT_EQ(namesAt(30), std::vector<std::string>{"Ada"});
    EXPECT_TRUE(namesAt(31).empty());
    // The way back from a person to its stage is what lets a bar row pass the conversation on to
    // overrideText.
    EXPECT_EQ(talk->getBarPeople(30)[0]->questStage, talk);
    EXPECT_EQ(talk->overrideText("Ada"), "Hello~there") << "the whole text";
    EXPECT_TRUE(talk->done);
    // With one person the stage is done at once, and the per-person record is not begun.
    EXPECT_EQ(talk->donePeople, "");
}

TEST_F(BarStages, ConversationsUnlockPeopleElsewhere) {
    talk->planet = "30,40,50";
    talk->name = "Ada,Bo,Cy";
    talk->occupation = "Pilot,Cook,Spy";
    talk->talkText = "A~B~C";
    talk->unlocked = "1,0,0";
    // Entry i belongs to person i: Ada opens planet 40, while the bare commas keep the places of
    // Bo and Cy, who open nothing.
    talk->unlocksPlanet = "40,,";
    EXPECT_EQ(namesAt(30), std::vector<std::string>{"Ada"});
    EXPECT_TRUE(namesAt(40).empty()) << "locked until Ada is spoken to";
    EXPECT_FALSE(talk->planetValid(40));
    EXPECT_EQ(talk->overrideText("Ada"), "A");
    EXPECT_EQ(talk->donePeople, "true,false,false");
    EXPECT_EQ(namesAt(40), std::vector<std::string>{"Bo"});
    EXPECT_TRUE(talk->planetValid(40));
    EXPECT_FALSE(talk->planetValid(30)) << "Ada is done";
    EXPECT_EQ(talk->overrideText("Bo"), "B");
    EXPECT_TRUE(namesAt(50).empty()) << "nobody unlocks Cy";
    // Two of three have spoken, Cy stays locked and nobody is an early ending, so no countdown
    // starts.
    EXPECT_EQ(talk->delayedDone, 0);
}

TEST_F(BarStages, AnEarlyEndingOrTheLastPersonEndsOnceTheBarIsLeft) {
    talk->planet = "30,30,30";
    talk->name = "Ada,Bo,Cy";
    // The second entry marks Bo: talking to him starts the countdown although Cy has not spoken.
    talk->earlyEnding = "0,1,0";
    land(30, 300);
    const auto bar = openBar();
    talk->overrideText("Ada");
    EXPECT_EQ(talk->delayedDone, 0);
    talk->overrideText("Bo");
    EXPECT_EQ(talk->delayedDone, QuestStageTalk::DONE_DELAY);
    step(*talk, 10);
    EXPECT_FALSE(talk->done) << "still in the bar";
    talk->overrideText("Cy");
    EXPECT_EQ(talk->delayedDone, QuestStageTalk::DONE_DELAY - 10) << "not restarted";
    bar->remove(false);
    port->entities->cleanUpEntities();
    // About 490 ticks are still left here, so ending in a single tick shows that leaving the bar
    // cuts the wait short.
    step(*talk);
    EXPECT_TRUE(talk->done);
}

TEST_F(BarStages, WithTheBarLeftOpenTheStageEnds500TicksLater) {
    talk->planet = "30,30";
    talk->name = "Ada,Bo";
    land(30, 300);
    openBar();
    talk->overrideText("Ada");
    talk->overrideText("Ada");  // again: shows the text, changes nothing
    talk->overrideText("Bo");
    // The countdown starts at Bo, the last person; 499 ticks leave it one short and the next tick
    // ends the stage.
    step(*talk, 499);
    EXPECT_FALSE(talk->done);
    step(*talk);
    EXPECT_TRUE(talk->done);
}

TEST_F(BarStages, MapMarkersAndTheDormantDialog) {
    scene->worldNumber = 1;
    scene->allPlanets = {planet(0, 0, 0, 30), planet(0, 0, 0, 40)};
    talk->planet = "30,40";
    talk->name = "Ada,Bo";
    // Two steps fall short of the dormant time of 3; five in all pass it, and the request must
    // still be made a single time.
    talk->dormantTime = 3;
    talk->dormantDialog = 3;
    talk->dialogFile = "dialog_galili.dat";
    step(*talk, 2);
    EXPECT_EQ(talk->markerEntities->size(), 2u);
    EXPECT_TRUE(requestedDialogs().empty());
    talk->overrideText("Bo");
    step(*talk, 3);
    ASSERT_EQ(requestedDialogs().size(), 1u) << "once";
    EXPECT_EQ(requestedDialogs().front(), 3) << "not lowered by one";
    // Bo's planet loses its marker once he has spoken, which leaves Ada's planet 30.
    ASSERT_EQ(talk->markerEntities->size(), 1u);
    EXPECT_EQ((*talk->markerEntities)[0].lock(), scene->allPlanets[0]);
}

TEST_F(BarStages, GoToBarEndsWhenItsPortsBarIsOpen) {
    definitions::quest::QuestStageGoToBar goTo;
    goTo.planet = 30;
    land(31, 300);
    openBar();
    step(goTo);
    EXPECT_FALSE(goTo.done) << "another port's bar";
    land(30, 300);
    step(goTo);
    EXPECT_EQ(goTo.markerEntity.lock(), port->locations[0]) << "the bar is pointed out";
    EXPECT_FALSE(goTo.done);
    openBar();
    step(goTo);
    EXPECT_TRUE(goTo.done);
}

TEST_F(BarStages, ReturnPointsAtTheGiverAndWaitsWithoutOne) {
    auto back = std::make_shared<definitions::quest::QuestStageReturn>();
    scene->worldNumber = 1;
    scene->allPlanets = {planet(0, 0, 0, 12)};
    // The quest has no barPerson yet, so the stage has to cope with a null giver on its first
    // ticks.
    step(*back, 3);
    EXPECT_FALSE(back->markerEntity.lock()) << "no giver: nothing marked, no crash";
    quest->barPerson = definitions::quest::BarPerson::create();
    quest->barPerson->planetNumber = 12;
    step(*back);
    EXPECT_EQ(back->markerEntity.lock(), scene->allPlanets[0]);
    land(12, 300);
    // Once docked, the marker moves from the planet's icon to the port's bar, and a long wait
    // shows that no timer ends the stage.
    step(*back, 1000);
    EXPECT_EQ(back->markerEntity.lock(), port->locations[0]);
    EXPECT_FALSE(back->done) << "only the conversation ends it";
}

TEST_F(BarStages, AMarkedBarRowDoesNotKeepItsMissionAlive) {
    // The row holds the mission and the mission's stage marks the row. Once the bar lets go of
    // the row, both must go: a captain who left such a bar for the menu leaked them.
    const auto current = qor::Machine::currentlyUpdatingScene;
    qor::Machine::currentlyUpdatingScene = nullptr;  // a row of no scene: only the test holds it
    auto mission = std::make_shared<definitions::quest::QuestDefinition>();
    auto back = std::make_shared<definitions::quest::QuestStageReturn>();
    mission->stages = {back};
    auto row = panels::BarItem::create();
    qor::Machine::currentlyUpdatingScene = current;
    row->quest = mission;
    back->markerEntity = row;
    // A weak pointer watches without owning. If markerEntity held the row strongly, the ring of
    // mission, stage, row and mission would outlive the three resets below.
    const std::weak_ptr<definitions::quest::QuestDefinition> watched = mission;
    mission.reset();
    back.reset();
    row.reset();
    EXPECT_TRUE(watched.expired());
}
