// The level edge markers: where they stand, how many, and the pool they come from.

#include <map>

#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityLayer.h"

namespace editor_test {

namespace {

class EdgeTest : public EditorWorld {
protected:
    qor::editor::LevelEdgeDisplay& markers() { return *editor->levelEdgeDisplay; }
    // Writes the level's fields only; the markers follow at the next update().
    void edges(int left, int right, int top, int bottom) {
        auto& level = *editor->getCurrentLevel();
        level.leftEdge = left;
        level.rightEdge = right;
        level.topEdge = top;
        level.bottomEdge = bottom;
    }
    // The shown markers by their turn (270 left, 90 right, 0 top, 180 bottom).
    std::map<int, int> shownByTurn() {
        // Hidden markers stay among the children for reuse, so they have to be skipped. A turn
        // with none shown gets no entry, and reading it with [] gives 0.
        std::map<int, int> count;
        for (const auto& m : markers().children)
            if (!m->isHidden()) count[static_cast<int>(m->rotation)] += 1;
        return count;
    }
    // Pass true for the left and right edges, whose markers differ in y, and false for the top and
    // bottom. The order is that of the children.
    std::vector<double> shownAlong(int turn, bool y) {
        std::vector<double> at;
        for (const auto& m : markers().children)
            if (!m->isHidden() && static_cast<int>(m->rotation) == turn)
                at.push_back(y ? m->position->y : m->position->x);
        return at;
    }
};

}  // namespace

TEST_F(EdgeTest, ALevelSeenWholeHasItsMarkersAtTheCentresOfEqualIntervals) {
    edges(0, 960, 0, 600);
    markers().update();
    EXPECT_TRUE(markers().children.empty()) << "off until switched on";
    markers().activate();
    markers().update();
    // Four intervals of 600 / 4 = 150 put the first centre at 75 and the next ones 150 apart. With
    // seven along the width, both pairs of edges make 2 * (4 + 7) = 22 markers.
    EXPECT_EQ(markers().getVerticalInterval(), 150);
    EXPECT_DOUBLE_EQ(markers().getHorizontalInterval(), 960.0 / 7);
    EXPECT_EQ(markers().children.size(), 22u);
    EXPECT_EQ(shownByTurn(), (std::map<int, int>{{0, 7}, {90, 4}, {180, 7}, {270, 4}}));
    EXPECT_EQ(shownAlong(270, true), (std::vector<double>{75, 225, 375, 525}));
    const auto& marker = *markers().children[0];
    EXPECT_EQ(marker.position->x, 0);
    EXPECT_EQ(marker.alpha, 0.3);
    EXPECT_EQ(marker.layer.lock()->name, "AfterPlayer");
    EXPECT_FALSE(marker.getIsScreenCoordinates());
    EXPECT_EQ(marker.getImage()->id, "edge.png");
}

TEST_F(EdgeTest, OnlyCentresStrictlyInsideTheViewGetMarkers) {
    markers().activate();
    // From -150 to 450 the centres are -75, 75, 225 and 375. With the camera at 75 the view starts
    // on the second, which is left out with the one above it; at -225 the view ends at -225 + 600
    // = 375, which drops the last.
    const struct {
        const char* what;
        int top, bottom;
        double cameraY;
        std::vector<double> left;
    } cases[] = {
        {"a centre on the view's top line", -150, 450, 75, {225, 375}},
        {"a centre on the view's bottom line ends the pass", -150, 450, -225, {-75, 75, 225}},
        {"a level 100 high", 0, 100, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edges(0, 960, c.top, c.bottom);
        editor->view->camera->setValues(0, c.cameraY);
        markers().update();
        EXPECT_EQ(shownAlong(270, true), c.left);
    }
}

TEST_F(EdgeTest, AnEdgeJustOutsideTheViewKeepsItsMarkersWithinHalfAMarker) {
    markers().activate();
    // A marker is centred on its edge, so it reaches 28 / 2 = 14 to either side. At -14 it just
    // touches the view's left line and still counts; at -15 it lies wholly outside.
    const struct {
        int left;
        std::size_t shown;
    } cases[] = {{-10, 4}, {-14, 4}, {-15, 0}};  // a marker is 28 wide
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        edges(c.left, 960, 0, 600);
        markers().update();
        EXPECT_EQ(shownAlong(270, true).size(), c.shown);
    }
}

TEST_F(EdgeTest, ThePoolHidesWhatPanningTakesOutAndShowsItAgainWithoutNewEntities) {
    edges(0, 960, 0, 600);
    markers().activate();
    markers().update();
    // A copy of the list: it still names these markers after deactivate() has emptied the
    // children, and it shows later whether the same ones are used again in the same order.
    const auto pool = markers().children;
    editor->view->camera->setValues(600, 0);  // the left edge leaves the view
    markers().update();
    EXPECT_EQ(markers().children.size(), 22u);
    EXPECT_EQ(shownByTurn()[270], 0);
    // Shown markers take the front of the pool and the rest are hidden. The view from 600 needs 4
    // on the right edge and 3 each at top and bottom, so the last of the 22 is spare.
    EXPECT_TRUE(pool[21]->isHidden()) << "the surplus is hidden";
    editor->view->camera->setValues(0, 0);
    markers().update();
    EXPECT_EQ(markers().children, pool);
    EXPECT_EQ(shownByTurn()[270], 4);

    markers().deactivate();
    for (const auto& m : pool) EXPECT_TRUE(m->_removed);
    EXPECT_TRUE(markers().children.empty());
    markers().activate();
    markers().update();
    EXPECT_EQ(markers().children.size(), 22u);
    EXPECT_NE(markers().children[0], pool[0]) << "a fresh pool";
}

}  // namespace editor_test
