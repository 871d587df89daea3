// The notoriety read-out: the honour figure, truncated and grouped, on its bar at the
// bottom-right.

#include "GuiWorld.h"

#include "definitions/character/PlayerDefinition.h"
#include "gui/ReputationDisplay.h"
#include "scenes/GameScene.h"

namespace {

// Sets the player's honour, lets a tick refresh the display and reads the shown text back.
// Placement is worked out from the bar picture's own width, so a bar of another width needs no new
// numbers here.
class Notoriety : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
    }
};

}  // namespace

TEST_F(Notoriety, ShowsTheTruncatedHonourOnTheBar) {
    auto display = gui::ReputationDisplay::create();
    struct Case {
        double honor;
        const char* text;
    };
    // 999.9 tells truncation from rounding, which would give 1,000; 1000 is the smallest figure
    // that needs a comma.
    for (const Case c : {Case{50.0, "Notoriety: 50"}, Case{999.9, "Notoriety: 999"}, Case{1000, "Notoriety: 1,000"}}) {
        world->player->honor = c.honor;
        tick();
        EXPECT_EQ(textOf(*display->repDisplay), c.text);
    }
    const double w = widthOf("reputation-bar.png");
    EXPECT_EQ(display->position->x, 960 - w / 2 - 8) << "its right edge 8 units inside the screen's";
    EXPECT_EQ(display->position->y, 560);
    EXPECT_EQ(display->repDisplay->childOffsetX, -0.3 * w);
}
