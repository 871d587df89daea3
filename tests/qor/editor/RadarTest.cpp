// The editor's minimap: the view rectangle, moving the view with the pointer, and icons.

#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/Radar.h"
#include "qor/editor/RadarEntity.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"

using qor::editor::RadarEntity;

namespace editor_test {

namespace {

class RadarTest : public EditorWorld {
protected:
    void SetUp() override {
        EditorWorld::SetUp();
        settle();
    }
    qor::editor::Radar& radar() { return *editor->radar; }
    qor::tools::Point& camera() { return *editor->view->camera; }
    // Sets the level's edges and initialises the minimap again, because a test may read the view
    // rectangle straight afterwards, without a tick.
    void edges(int left, int right, int top, int bottom) {
        auto& level = *editor->getCurrentLevel();
        level.leftEdge = left;
        level.rightEdge = right;
        level.topEdge = top;
        level.bottomEdge = bottom;
        radar().initialise();
    }
    std::vector<std::shared_ptr<qor::game::Entity>> icons() {
        const auto& list = *editor->entities->every<RadarEntity>();
        return {list.begin(), list.end()};
    }
};

}  // namespace

TEST_F(RadarTest, AViewOverTheWholeLevelFillsTheMinimapAndAPressLeavesItThere) {
    edges(0, 960, 0, 600);
    tick();
    EXPECT_EQ(radar().position->x, 885);
    EXPECT_EQ(radar().position->y, 70);
    ASSERT_TRUE(radar().child);
    EXPECT_EQ(radar().child->getWidth(), 130);
    EXPECT_EQ(radar().child->getHeight(), 90);
    EXPECT_EQ(radar().child->position->x, 885);
    // The minimap is 130 by 90 around (885, 70), so its top left corner is (820, 25). This press
    // asks for x (850 - 820) * 960 / 130 - 480 = -258 and y 100 - 300 = -200; both are held at 0
    // because the view already covers the whole level.
    press(850, 40);
    tick();
    EXPECT_EQ(camera().x, 0);
    EXPECT_EQ(camera().y, 0);
    release();
}

TEST_F(RadarTest, APressCentresTheViewOnThePointedPointWithinTheExtent) {
    edges(-2000, 3000, -200, 600);  // an extent of 5000 by 800
    // One unit of the minimap stands for 5000 / 130 = 38.46 level units, counted from x 820. The
    // far right press asks for -2000 + 4961.5 - 480 = 2481.5, beyond the limit of 3000 - 960 =
    // 2040.
    const struct {
        int x;
        double cameraX;
    } cases[] = {
        {821, -2000},  // far left: asks for -2000 + 38.5 - 480, held at the left edge
        {949, 2040},   // far right: held at the right edge less the window
        {885, -2000 + 2500 - 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        camera().setValues(0, 0);
        press(c.x, 70);
        tick();
        EXPECT_NEAR(camera().x, c.cameraX, 1e-9);
        release();
        tick();
    }
}

// With the button held, the view follows the pointer without a new press: 860 gives a camera x of
// about -942 and 900 one of about 597.
TEST_F(RadarTest, HoldingOnTheMinimapPansEveryTickUntilReleased) {
    edges(-2000, 3000, -200, 600);
    press(860, 70);
    tick();
    const double first = camera().x;
    moveTo(900, 70);
    tick();
    EXPECT_GT(camera().x, first);
    const double second = camera().x;
    release();
    moveTo(930, 70);
    tick();
    EXPECT_EQ(camera().x, second);
    key('I');  // a panel over the editor
    press(870, 70);
    tick();
    EXPECT_EQ(camera().x, second) << "a press while a panel is open does nothing";
    release();
}

TEST_F(RadarTest, TheViewRectangleIsTheWindowsSizeOnTheMinimapCutToWholeUnits) {
    edges(0, 2850, -200, 600);  // 130 * 960 / 2850 = 43.8
    EXPECT_EQ(radar().child->getWidth(), 43);
    // The width is cut for the rectangle, while the image's id begins with the uncut value; rfind
    // from position 0 tests for that beginning.
    EXPECT_EQ(radar().child->getImage()->id.rfind("radarChild:43.78", 0), 0u);
}

TEST_F(RadarTest, EachPlacedEntityGetsOneIconAtTheMinimapsScale) {
    auto crate = place("editor_test.Crate", 480, 200);
    auto hidden = place("editor_test.Crate", 100, 100);
    editor->radar->addToRadar(crate);  // a second time: still one icon
    auto off = qor::game::Entity::create();
    off->vars->set("onRadar", false);
    editor->radar->addToRadar(off);
    tick();
    // The two placed crates have one each; the repeated add and the entity with onRadar set to
    // false bring none.
    ASSERT_EQ(icons().size(), 2u);
    const auto icon = std::dynamic_pointer_cast<RadarEntity>(icons()[0]);
    EXPECT_EQ(icon->source, crate);
    EXPECT_DOUBLE_EQ(icon->scaleX, 130.0 / 960);
    EXPECT_DOUBLE_EQ(icon->scaleY, 90.0 / 800);
    EXPECT_DOUBLE_EQ(icon->position->x, 820 + 480 * 130.0 / 960);
    // The level reaches up to y -200, so 200 lies 400 below its top. With x 480 that puts the icon
    // at (885, 70), the minimap's centre.
    EXPECT_DOUBLE_EQ(icon->position->y, 25 + 400 * 90.0 / 800);
    EXPECT_FALSE(icon->isHidden());

    crate->position->x = 0;  // on the minimap's left border line
    tick();
    EXPECT_TRUE(icon->isHidden()) << "the tests are strict";

    camera().setValues(-1040, 0);  // the view beyond the level: the extent grows
    crate->position->x = 480;
    tick();
    // The left end moves to the camera's -1040, so the extent is 960 + 1040 = 2000 and the icon
    // lands at x 918.8.
    EXPECT_DOUBLE_EQ(icon->scaleX, 130.0 / 2000);
    EXPECT_DOUBLE_EQ(icon->position->x, 820 + (480 + 1040) * 130.0 / 2000);

    hidden->remove();
    tick(2);
    EXPECT_EQ(icons().size(), 1u) << "an icon goes with its entity";
}

}  // namespace editor_test
