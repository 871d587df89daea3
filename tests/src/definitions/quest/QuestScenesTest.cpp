// The stages in a program that gave them no scenes' answers: on a running map and in a running
// port they see neither, place and open nothing, and end nothing on a scene's account.

#include <gtest/gtest.h>

#include "definitions/quest/QuestScenes.h"
#include "definitions/quest/QuestStageAssassination.h"
#include "definitions/quest/QuestStageBattle.h"
#include "definitions/quest/QuestStageChase.h"
#include "definitions/quest/QuestStageFlyOverPlanet.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStagePayTarrif.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTakeOff.h"
#include "galaxy/NpcShipIcon.h"
#include "scenes/DialogScene.h"
#include "src/definitions/quest/StageScenes.h"

using namespace definitions::quest;

namespace {

// Runs eight kinds of stage on a map and in a port while no QuestScenes is installed, and expects
// them to leave both alone. SetUp takes the installed answers away and keeps them, and TearDown
// puts them back. The test arranges what the stages look for, so that the missing answers are what
// keeps them idle.
class StagesWithoutScenes : public quest_test::StageScenes {
protected:
    std::shared_ptr<QuestScenes> given;
    // install hands back what was there before, which is kept for TearDown.
    void SetUp() override { given = QuestScenes::install(nullptr); }
    void TearDown() override {
        // The installed answers are shared by the whole program, so without this later tests would
        // run without them too.
        QuestScenes::install(given);
        StageScenes::TearDown();
    }
};

}  // namespace

TEST_F(StagesWithoutScenes, SeeNoMapNorPortAndActOnNothing) {
    // If nothing had been installed to begin with, taking it away would prove nothing.
    ASSERT_TRUE(given) << "the tests run with the scenes' answers given";
    scene->worldNumber = 1;
    const auto target = planet(0, 0, 0, 12);
    scene->allPlanets = {target};
    // The player is placed at planet 12, the one most stages below name as their target.
    playerAt(target);

    auto takeOff = std::make_shared<QuestStageTakeOff>();
    auto flyOver = std::make_shared<QuestStageFlyOverPlanet>();
    flyOver->planet = 12;
    auto chase = std::make_shared<QuestStageChase>();
    chase->planets = "12";
    auto assassination = std::make_shared<QuestStageAssassination>();
    auto battle = std::make_shared<QuestStageBattle>();
    auto landing = std::make_shared<QuestStageLandOnPlanet>();
    landing->planet = 12;
    landing->ambushLevel = 1;
    landing->chaseFrequency = 2;
    auto search = std::make_shared<QuestStageSearch>();
    search->planet = 12;
    auto tarrif = std::make_shared<QuestStagePayTarrif>();
    tarrif->planet = 12;
    tarrif->insufficientDialog = 1;
    // 1 << 30 is 1,073,741,824, a sum meant to be out of reach, so the case in question is the one
    // where the ship is sent away.
    tarrif->tarrif = 1 << 30;
    const std::vector<std::shared_ptr<QuestStage>> stages = {takeOff, flyOver, chase,  assassination,
                                                             battle,  landing, search, tarrif};

    onMap();
    for (const auto& stage : stages) step(*stage, 3);
    // 300 ticks is past the 200 the tariff stage waits for, so waiting is not what keeps it idle.
    land(12, 300);
    for (const auto& stage : stages) step(*stage, 3);

    for (const auto& stage : stages) {
        EXPECT_FALSE(stage->done) << stage->getClass().name();
        EXPECT_FALSE(stage->markerEntity.lock()) << stage->getClass().name();
    }
    EXPECT_TRUE(chase->ship.expired());
    EXPECT_TRUE(assassination->ship.expired());
    EXPECT_FALSE(battle->createdBattle);
    EXPECT_FALSE(landing->createdAmbush);
    // Neither the chase, the assassination, the battle nor the ambush has put a ship on the map.
    EXPECT_TRUE(scene->entities->every<galaxy::NpcShipIcon>()->empty());
    EXPECT_FALSE(port->createdQuestPods);
    EXPECT_FALSE(port->flyingOff);
    EXPECT_TRUE(requestedDialogs().empty());

    // A quest that moves on past a stage with an end dialog opens none either.
    auto first = std::make_shared<QuestStage>();
    first->done = true;
    // With answers installed such a dialog would be queued; here the quest moves on to stage 1 and
    // the queue stays empty.
    first->endDialog = "2";
    quest->stages = {first, std::make_shared<QuestStage>()};
    quest->update();
    EXPECT_EQ(quest->stage, 1);
    EXPECT_TRUE(scenes::DialogScene::creationQueue.empty());
}
