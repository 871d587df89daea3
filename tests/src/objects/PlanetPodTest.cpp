// Planet pods: the hidden wait, the flight that shrinks the pod towards its landing point,
// and how the first pod settles its run: the take-off of a mining run, the search's outcome
// panel and its mark kept for 30000 world ticks, and a quest that takes the pod.

#include "ObjectsWorld.h"

#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "chance/ChancePanelNothing.h"
#include "chance/ChancePanelTrade.h"
#include "core/PlainRandom.h"
#include "definitions/quest/QuestDefinition.h"
#include "objects/PlanetPod.h"
#include "qor/game/EntityAnimator.h"
#include "scenes/DockedScene.h"
#include "support/Draws.h"

using objects::PlanetPod;

namespace {

class TakingQuest : public definitions::quest::QuestDefinition {
public:
    std::vector<std::pair<bool, int>> offers;
    bool handlePlanetPod(bool mining, int planet) override {
        offers.emplace_back(mining, planet);
        return true;
    }
};

class Pods : public objects_test::ObjectsWorld {
protected:
    void SetUp() override {
        ObjectsWorld::SetUp();
        docked = enter(scenes::DockedScene::create());
        docked->worldNumber = 7;
        settle();
    }
    std::shared_ptr<PlanetPod> pod(bool mining = false, bool first = true) {
        auto p = PlanetPod::create();
        p->mining = mining;
        p->first = first;
        p->startX = 100;
        p->startY = 500;
        p->destX = 700;
        p->destY = 100;
        return p;
    }
    void passWorldTicks(int n) { world->ticks += n; }
    // Flies a volley's first pod to its landing point; a fresh search there draws a trade offer.
    void land() {
        tick(PlanetPod::FLIGHT_TICKS - 1);
        // The port draws for its own things in the same tick: every draw of it is that roll.
        core::PlainRandom::script(std::vector<double>(20, support::drawForIndex(1, 6)));
        tick();
    }
    // The outcome panels raised since the last call, which are closed.
    std::vector<std::string> raised() {
        std::vector<std::string> names;
        for (const auto& e : *scene->entities->every<chance::ChancePanelBase>()) {
            if (e->_removed) continue;
            names.push_back(e->getClass().name());
            e->remove();
            e->remove();
        }
        return names;
    }
    std::shared_ptr<scenes::DockedScene> docked;
};

}  // namespace

TEST_F(Pods, APodWaitsHiddenThenShrinksTowardsItsLandingPoint) {
    const auto p = pod();
    EXPECT_EQ(p->scaleX, 0.5);
    ASSERT_TRUE(p->animator);
    EXPECT_EQ(p->animator->frameDelay, 4);
    p->delay = 100;
    tick(100);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->progress, 0);
    tick();
    EXPECT_FALSE(p->isHidden());
    EXPECT_EQ(p->progress, 1);
    tick(199);
    EXPECT_EQ(p->progress, 200);
    EXPECT_DOUBLE_EQ(p->scaleX, 0.25);
    EXPECT_DOUBLE_EQ(p->position->x, (300 + 700) / 2.0) << "half way from the drifted start";
    EXPECT_DOUBLE_EQ(p->position->y, (300 + 100) / 2.0);
}

TEST_F(Pods, TheOtherPodsOfAVolleyOnlyVanish) {
    const auto p = pod(false, false);
    p->delay = 50;
    tick(449);
    EXPECT_FALSE(p->_removed);
    tick();
    EXPECT_TRUE(p->_removed);
    EXPECT_TRUE(raised().empty());
}

TEST_F(Pods, ASearchRaisesItsOutcomeAndFindsNothingWhereThePlanetWasSearchedRecently) {
    const std::vector<std::string> trade{chance::ChancePanelTrade::staticClass().name()};
    const std::vector<std::string> nothing{chance::ChancePanelNothing::staticClass().name()};
    const auto firstRun = pod();
    land();
    EXPECT_TRUE(firstRun->_removed);
    EXPECT_EQ(raised(), trade) << "the drawn outcome";
    EXPECT_FALSE(world->getTimedData("planetpod_7").isNull());

    passWorldTicks(20000);
    const auto stamp = world->timedDataStore.at("planetpod_7")->worldTime;
    pod();
    land();
    EXPECT_EQ(raised(), nothing) << "the empty search, whatever the draw";
    EXPECT_EQ(world->timedDataStore.at("planetpod_7")->worldTime, stamp) << "not renewed";

    passWorldTicks(10000);
    pod()->forceNone = true;
    land();
    EXPECT_EQ(raised(), nothing) << "a fresh search, told to find nothing";
    EXPECT_GT(world->timedDataStore.at("planetpod_7")->worldTime, stamp);

    passWorldTicks(30000);
    pod();
    land();
    EXPECT_EQ(raised(), trade) << "searched long enough ago: drawn again";
}

TEST_F(Pods, AMiningRunAlwaysTakesOff) {
    for (int run = 0; run < 2; ++run) {
        docked->flyingOff = 0;
        pod(true);
        tick(400);
        EXPECT_EQ(docked->flyingOff, 1) << run;
    }
    EXPECT_FALSE(world->getTimedData("planetpod_mining7").isNull());
    EXPECT_TRUE(world->getTimedData("planetpod_7").isNull());
}

TEST_F(Pods, TheFirstPodWaitsForAnOpenPanelToClose) {
    const auto p = pod(true);
    docked->guiLayerPush();
    tick(450);
    EXPECT_FALSE(p->_removed);
    EXPECT_EQ(docked->flyingOff, 0);
    docked->guiLayerPop();
    tick(5);
    EXPECT_TRUE(p->_removed);
    EXPECT_EQ(docked->flyingOff, 1);
}

TEST_F(Pods, AQuestThatTakesThePodSettlesTheRun) {
    auto quest = std::make_shared<TakingQuest>();
    world->player->quests.push_back(quest);
    const auto p = pod(true);
    tick(400);
    EXPECT_EQ(quest->offers, (std::vector<std::pair<bool, int>>{{true, 7}}));
    EXPECT_EQ(docked->flyingOff, 0);
    EXPECT_TRUE(world->getTimedData("planetpod_mining7").isNull());
}
