// Quest guidance: arrows that follow the stage's markers and wait at the screen edge, the
// help box on the map, the time display, and the escape pod sent to a shipyard.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/QuestLogic.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "qor/flash/display/View.h"
#include "scenes/DockedScene.h"
#include "src/galaxy/MapFixture.h"

using base::QuestLogic;
using definitions::quest::QuestStage;

namespace {

// A stage that points at what the test gives it, set again on each of its updates (the
// quest clears the marker before every update).
class TimedStage : public QuestStage {
public:
    std::string time;
    EntityPtr marks;
    std::string getTimeDisplay() override { return time; }
    void update(definitions::quest::QuestDefinition&) override {
        // With no marks the marker stays empty, which is the case where the help box is pointed at
        // instead.
        if (marks) markerEntity = marks;
    }
};

class Guidance : public map_test::MapFixture {
protected:
    std::shared_ptr<QuestLogic> logic = QuestLogic::create();
    std::shared_ptr<TimedStage> stage = std::make_shared<TimedStage>();
    std::shared_ptr<definitions::quest::QuestDefinition> quest =
        std::make_shared<definitions::quest::QuestDefinition>();

    // Replaces all of the player's quests with this one, whose only stage is the shared one, so a
    // test can go on changing the stage afterwards.
    void questWith(std::string description) {
        stage->description = std::move(description);
        quest->stages = {stage};
        world->player->quests = {quest};
    }
    void update(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The logic works on the scene named here, so it is set before every tick.
            qor::Machine::currentlyUpdatingScene = scene;
            logic->update();
        }
    }
    // The list must exist and hold more than i arrows; nothing is checked here.
    qor::game::Entity& pointer(std::size_t i = 0) { return *(*logic->pointers)[i]; }
};

}  // namespace

TEST_F(Guidance, AStageWithoutMarkersPointsAtItsHelpBox) {
    update();
    EXPECT_FALSE(logic->helpBox) << "no quest: nothing shows";
    questWith("Fly to Tarrow.");
    update();
    ASSERT_TRUE(logic->helpBox);
    EXPECT_FALSE(stage->markerEntity.lock()) << "the box did not exist yet";
    update(2);
    EXPECT_EQ(stage->markerEntity.lock(), logic->helpBox);
    EXPECT_DOUBLE_EQ(logic->helpBox->position->y, 8);
    EXPECT_EQ(logic->helpBoxText, "Fly to Tarrow.");
    update();
    ASSERT_EQ(logic->pointers->size(), 1u);
    EXPECT_DOUBLE_EQ(pointer().rotation, 90);
    // The arrow points at the middle of the box's height, measured from its top at 8.
    EXPECT_DOUBLE_EQ(pointer().position->y, 8 + logic->helpBox->getHeight() / 2);

    stage->description = "Mission Complete!";
    update();
    // At -256 the box is out of sight above the screen, though it still exists.
    EXPECT_DOUBLE_EQ(logic->helpBox->position->y, -256);
    EXPECT_EQ(logic->pointers->size(), 1u) << "the pointers stay";
    world->player->quests.clear();
    update();
    EXPECT_TRUE(logic->pointers->empty());
}

TEST_F(Guidance, AnArrowWaitsAtTheScreenEdgeTurnedTowardsItsMarker) {
    const auto target = planet(2000, 300);
    questWith("Fly there.");
    stage->marks = target;
    // One tick makes the arrow and the next one places it, so it is still at 0 after this one.
    update();
    ASSERT_EQ(logic->pointers->size(), 1u);
    EXPECT_DOUBLE_EQ(pointer().position->x, 0) << "placed from the next tick";
    struct Case {
        double x, y;
        double px, py, rotation;
        bool hidden;
    };
    // The arrow is held at (140, 570) and its marker is at (-500, 700), which gives an angle of
    // about 168.5 degrees. An unturned arrow points down, at 90 degrees with y growing downwards,
    // so 90 is taken off and about 78.5 is left.
    const double towardsBottomLeft = std::atan2(700 - 570, -500 - 140) * 180 / std::numbers::pi - 90;
    const Case cases[] = {
        {2000, 300, 930, 300, -90, false},                // off the right edge: 30 inside, pointing right
        {500, 300, 500, 300, 0, false},                   // in view: on the marker, unturned
        {-500, 700, 140, 570, towardsBottomLeft, false},  // kept clear of the display's corner
        {-6000, 300, 30, 300, 90, true},                  // far out of the map: hidden
    };
    // The same marker is moved each time, so the arrow is kept and a single tick places it.
    for (const auto& c : cases) {
        target->position->x = c.x;
        target->position->y = c.y;
        update();
        EXPECT_DOUBLE_EQ(pointer().position->x, c.px) << c.x;
        EXPECT_DOUBLE_EQ(pointer().position->y, c.py) << c.x;
        EXPECT_NEAR(pointer().rotation, c.rotation, 1e-9) << c.x;
        EXPECT_EQ(pointer().isHidden(), c.hidden) << c.x;
    }
}

TEST_F(Guidance, NewMarkersGetNewArrowsFromTheFollowingTick) {
    const auto a = planet(100, 100), b = planet(200, 200);
    questWith("Two places.");
    stage->markerEntities = std::make_shared<std::vector<QuestStage::EntityRef>>(1, a);
    update(2);
    // Held here so that the old arrow can still be looked at once the list has been rebuilt.
    const auto first = (*logic->pointers)[0];
    stage->markerEntities->push_back(b);
    update();
    // A change in the markers replaces all the arrows, including the one whose marker stayed.
    EXPECT_TRUE(first->_removed);
    ASSERT_EQ(logic->pointers->size(), 2u);
    EXPECT_DOUBLE_EQ(pointer(1).position->x, 0);
    update();
    EXPECT_DOUBLE_EQ(pointer(1).position->x, 200);
}

TEST_F(Guidance, AnEscapePodIsSentToTheSystemsShipyard) {
    // The pod is the player's only ship and no quest is set, so the arrow and the text below come
    // from the pod alone.
    world->player->ships = {definitions::ship::ShipDefinitionEscape::create()};
    scene->worldNumber = 2;
    const auto yard = planet(300, 300, 1, 1002);
    scene->allPlanets = {planet(100, 100, 1, 1001), yard};
    update(2);
    ASSERT_TRUE(logic->pointers && logic->pointers->size() == 1u);
    EXPECT_DOUBLE_EQ(pointer().position->x, 300);
    EXPECT_EQ(logic->helpBoxText, "Purchase a new ship.");
    EXPECT_DOUBLE_EQ(logic->helpBox->position->y, 8) << "shown even with no stage";

    // The planets listed stay the same and only the system's number changes, so the yard is looked
    // up by that number.
    scene->worldNumber = 5;
    update();
    EXPECT_TRUE(logic->pointers->empty()) << "no shipyard to send it to";
}

TEST_F(Guidance, InPortArrowsAndTimeShowButNoHelpBox) {
    auto port = scenes::DockedScene::create();
    questWith("Meet the trader.");
    stage->time = "1:05";
    const auto marker = qor::game::Entity::create();
    marker->setIsScreenCoordinates(true);
    // 10 is nearer the edge than the 30 at which a map marker's arrow is held, so clamping would
    // show.
    marker->position->x = 10;
    stage->marks = marker;
    // The fixture's update would set the map scene again, so the two ticks are run by hand: one to
    // make the arrow, one to place it.
    qor::Machine::currentlyUpdatingScene = port;
    logic->update();
    logic->update();
    EXPECT_FALSE(logic->helpBox);
    ASSERT_TRUE(logic->timeDisplay);
    EXPECT_DOUBLE_EQ(pointer().position->x, 10) << "a screen marker is not clamped";
    stage->time = "";
    logic->update();
    EXPECT_FALSE(logic->timeDisplay);
    // The port was made by this test and not by the fixture, so it is released here.
    map_test::SceneRelease::releaseScene(port);
}
