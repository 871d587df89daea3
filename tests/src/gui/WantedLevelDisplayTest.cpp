// The wanted stars: one row after the bounty hunters' emblem that follows the wanted level,
// growing and shrinking from its right end.

#include "GuiWorld.h"

#include "definitions/character/PlayerDefinition.h"
#include "gui/WantedLevelDisplay.h"
#include "scenes/GameScene.h"

using gui::WantedLevelDisplay;

namespace {

// Sets the first wanted level, ticks the world so that the display adjusts its row, then checks
// the stars' number, places and identity. Star i sits at index i of wantedStars, because the first
// entry is not counted as a star.
class WantedStars : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
        display = WantedLevelDisplay::create();
    }
    void wanted(int level) {
        world->player->wantedLevels[0] = level;
        tick();
    }
    int stars() const { return static_cast<int>(display->wantedStars.size()) - 1; }
    std::shared_ptr<WantedLevelDisplay> display;
};

}  // namespace

TEST_F(WantedStars, StarsFollowTheLevel) {
    struct Case {
        int level, stars;
    };
    // Any level above 0 earns one star and each full 6000 another, up to five: 23999 holds three
    // full steps and gives 4, while 30000 would give 6 and is held at 5.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{6000, 2}, Case{23999, 4}, Case{24000, 5}, Case{30000, 5}}) {
        wanted(c.level);
        EXPECT_EQ(stars(), c.stars) << c.level;
    }
    EXPECT_EQ(display->getImage(), qor::resource::Resources::getImage("mini_factionicon7.png"));
    EXPECT_EQ(display->position->x, 121);
    EXPECT_EQ(display->position->y, 562);
}

TEST_F(WantedStars, ARowGrowsFromTheEmblemAndShrinksFromItsEnd) {
    wanted(12000);  // three stars at once
    ASSERT_EQ(stars(), 3);
    const double emblem = display->getWidth(), star = widthOf("wanted_level.png");
    for (int i = 1; i <= 3; ++i) {
        const auto& s = *display->wantedStars[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.position->x, 121 + emblem + (i - 1) * star) << i;
        EXPECT_EQ(s.position->y, 562);
    }
    wanted(30000);
    // A copy of the list, so the dropped stars can still be examined after the display lets them
    // go.
    const auto row = display->wantedStars;
    wanted(6000);
    EXPECT_EQ(stars(), 2);
    for (std::size_t i = 1; i < row.size(); ++i) EXPECT_EQ(row[i]->_removed, i > 2) << "star " << i;
    // The same object as before, so shrinking keeps the remaining stars and does not rebuild the
    // row.
    EXPECT_EQ(display->wantedStars[2], row[2]);
    EXPECT_EQ(row[2]->position->x, 121 + emblem + star) << "the kept stars stay put";
}
