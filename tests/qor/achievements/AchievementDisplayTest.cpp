// The achievement pop-up: rows of pop-ups made together and after others, the slide in and
// out, and its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "qor/Machine.h"
#include "qor/achievements/AchievementDisplay.h"
#include "qor/game/Scene.h"
#include "support/HeadlessPlatform.h"

using qor::achievements::AchievementDisplay;

namespace {

// Makes its own scene the updating one before each test; pop-ups created then are moved by that
// scene's update(), one step for each tick.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override { qor::Machine::currentlyUpdatingScene = scene; }
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) scene->update();
    }
    support::HeadlessPlatform platform{960, 600};
    std::shared_ptr<qor::game::Scene> scene = qor::game::Scene::create();
};

TEST_F(Achievements, PopUpsTakeTheLowestFreeRow) {
    std::vector<std::shared_ptr<AchievementDisplay>> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(AchievementDisplay::create());
    tick();
    std::vector<double> rows;
    for (const auto& pop : shown) {
        // Which pop-up takes which row is left open, hence the sort below. Rows are 104 apart,
        // starting at 109: y is 109, 213 and 317.
        rows.push_back(pop->positionY);
        EXPECT_DOUBLE_EQ(pop->position->y, 109 + 104.0 * pop->positionY);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<double>{0, 1, 2}));
    // With row 0 freed and rows 1 and 2 still taken, the next pop-up must fill the gap and not go
    // to row 3.
    for (const auto& pop : shown)
        if (pop->positionY == 0) pop->remove();
    const auto later = AchievementDisplay::create();
    tick();
    EXPECT_EQ(later->positionY, 0);
}

TEST_F(Achievements, SlidesInRestsSlidesOutAndEnds) {
    const auto pop = AchievementDisplay::create();
    // The ticks add up to t 25, 99, 400, 401, 450, 500 and 501. On its way out the pop-up first
    // goes a little further, from 162.17 to 164.94, before it turns back.
    tick(25);
    EXPECT_NEAR(pop->position->x, -117.5, 1e-9);
    tick(74);
    EXPECT_NEAR(pop->position->x, 162.17, 0.01);
    tick(301);
    EXPECT_NEAR(pop->position->x, 162.17, 0.01) << "t 400: resting";
    tick(1);
    EXPECT_NEAR(pop->position->x, 164.94, 0.01);
    tick(49);
    EXPECT_NEAR(pop->position->x, 23.75, 1e-9);
    tick(50);
    EXPECT_FALSE(pop->_removed) << "t 500";
    tick(1);
    EXPECT_TRUE(pop->_removed);
}

}  // namespace
