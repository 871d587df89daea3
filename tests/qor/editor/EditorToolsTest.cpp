// The editor's tools: the selection band, select all, copy, cut, paste, delete, group
// moves, depth steps and the edge-marker key.

#include "qor/Key.h"
#include "qor/editor/EditorTools.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/editor/SelectionBox.h"
#include "qor/flash/display/Container.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityLayer.h"

using qor::game::Entity;

namespace editor_test {

namespace {

class ToolsTest : public EditorWorld {
protected:
    void SetUp() override {
        EditorWorld::SetUp();
        settle();
    }
    qor::editor::SelectionBox& box() { return *editor->editorTools->selectionBox; }
    // A band drawn with Shift held from one window point to another.
    void band(int x, int y, int toX, int toY) {
        // Shift has to be down before the press, since that is what makes the press start a band
        // instead of a pan. The ticks let the editor see the start and the end point separately.
        hold(qor::Key::SHIFT);
        press(x, y);
        tick();
        moveTo(toX, toY);
        tick();
        release();
        letGo(qor::Key::SHIFT);
        tick();
    }
    // Returns a copy of the list, so later changes to the selection do not alter it.
    std::vector<std::shared_ptr<Entity>> selected() { return box().selectedEntities.items(); }
    // A placed entity showing a w by h picture.
    std::shared_ptr<Entity> sized(double x, double y, int w, int h) {
        auto e = place("editor_test.Crate", x, y);
        // Paste works from the edges of the pictures, so the tests choose sizes that make the sums
        // easy to follow.
        e->setImage(qor::flash::display::Image::create(w, h, false, static_cast<int>(0xFF808080u)));
        return e;
    }
    std::vector<double> xy(const Entity& e) { return {e.position->x, e.position->y}; }
};

}  // namespace

TEST_F(ToolsTest, AShiftBandFollowsThePointerAndSelectsThePlacedEntitiesInside) {
    editor->view->camera->setValues(100, 0);
    auto inside = place("editor_test.Crate", 250, 260);  // window (150, 260)
    // Stands at window x 350, to the right of the band, which covers window x 100 to 300.
    auto outside = place("editor_test.Crate", 450, 260);
    hold(qor::Key::SHIFT);
    press(300, 200);
    tick();
    // The band is drawn from right to left, yet the corners must come out sorted: the start x of
    // 300 ends up on the right and 100 on the left.
    moveTo(100, 350);
    tick();
    EXPECT_EQ(xy(*box().topLeft), (std::vector<double>{100, 200}));
    EXPECT_EQ(xy(*box().topRight), (std::vector<double>{300, 200}));
    EXPECT_EQ(xy(*box().bottomLeft), (std::vector<double>{100, 350}));
    EXPECT_EQ(xy(*box().bottomRight), (std::vector<double>{300, 350}));
    EXPECT_FALSE(box().topLeft->isHidden());
    EXPECT_FALSE(editor->mouseDown) << "a Shift press starts no pan";
    release();
    letGo(qor::Key::SHIFT);
    tick();
    EXPECT_TRUE(box().topLeft->isHidden());
    EXPECT_EQ(selected(), (std::vector<std::shared_ptr<Entity>>{inside}));
    EXPECT_FALSE(box().startPoint);
}

TEST_F(ToolsTest, NoBandWithoutShiftOrWhileSomethingIsDragged) {
    auto crate = place("editor_test.Crate", 400, 300);
    press(200, 200);
    tick();
    EXPECT_FALSE(box().startPoint) << "a plain click pans";
    release();
    tick();
    press(400, 300);  // a drag begins on the crate
    tick();
    hold(qor::Key::SHIFT);
    // Shift goes down while the crate is already being dragged, and a click is sent without a
    // second mouse down. Neither may start a band.
    mouse().handleMouseClick(400, 300);
    tick();
    EXPECT_FALSE(box().startPoint);
    release();
    letGo(qor::Key::SHIFT);
    tick();
}

TEST_F(ToolsTest, ClickingAnEntityOutsideTheSelectionSelectsItAloneAndADragMovesTheSelection) {
    auto a = place("editor_test.Crate", 200, 200);
    auto b = place("editor_test.Crate", 300, 200);
    auto c = place("editor_test.Crate", 600, 400);
    // The band reaches from (150, 150) to (350, 250), so it takes in a and b but not c at x 600.
    band(150, 150, 350, 250);
    EXPECT_EQ(selected(), (std::vector<std::shared_ptr<Entity>>{a, b}));
    drag(200, 200, 230, 260);
    EXPECT_EQ(xy(*a), (std::vector<double>{230, 260}));
    // The drag moves a by 30 and 60, and b gets the same offset: 300 + 30 and 200 + 60.
    EXPECT_EQ(xy(*b), (std::vector<double>{330, 260})) << "moved with the dragged member";
    EXPECT_EQ(selected().size(), 2u);
    // c is not in the selection, so pressing it replaces the selection and leaves a and b where
    // they are.
    drag(600, 400, 610, 400);
    EXPECT_EQ(c->position->x, 610);
    EXPECT_EQ(selected(), (std::vector<std::shared_ptr<Entity>>{c}));
    EXPECT_EQ(xy(*a), (std::vector<double>{230, 260}));
}

TEST_F(ToolsTest, PasteLandsTheClipboardAHundredUnitsInsideTheView) {
    editor->view->camera->setValues(500, 0);
    auto one = sized(1000, 300, 40, 40);
    // Sets the selection directly, so the test does not depend on the band.
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{one};
    key('C');
    key('V');
    ASSERT_EQ(editor->placedEntities.size(), 2u);
    const auto copy = editor->placedEntities[1];
    // The picture's left and top edges, 1000 - 20 = 980 and 300 - 20 = 280, land 100 inside the
    // view. With the camera at 500 that gives x 1000 - 980 + 500 + 100 = 620 and y 300 - 280 + 100
    // = 120.
    EXPECT_EQ(xy(*copy), (std::vector<double>{620, 120}));
    EXPECT_EQ(copy->getClass().name(), "editor_test.Crate");
    EXPECT_EQ(copy->layer.lock(), editor->defaultLayer);
    EXPECT_EQ(copy->layer.lock()->entities.indexOf(copy), 0u) << "drawn in the layer it names";

    editor->view->camera->setValues(0, 0);
    auto left = sized(200, 300, 20, 20);
    auto high = sized(260, 250, 20, 20);
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{left, high};
    key('X');
    EXPECT_TRUE(left->_removed);
    EXPECT_TRUE(high->_removed);
    key('V');
    // A second paste of the same clipboard lands in the same place as the first, without a further
    // shift.
    key('V');
    tick();
    ASSERT_EQ(editor->placedEntities.size(), 6u);
    // The cut pair has left the list, so entries 0 and 1 are the crate and its copy, 2 and 3 the
    // first paste, 4 and 5 the second.
    for (std::size_t i : {2u, 4u}) {
        SCOPED_TRACE(i);
        // Copies of cut entities are made from the removed ones, which show the engine's
        // 64 by 64 stand-in picture.
        const double dx = 32 - 200 + 100, dy = 32 - 250 + 100;
        // Half of 64 is 32, so dx is -68 and dy is -118: the copies land at (132, 182) and (192,
        // 132).
        EXPECT_EQ(xy(*editor->placedEntities[i]), (std::vector<double>{200 + dx, 300 + dy}));
        EXPECT_EQ(xy(*editor->placedEntities[i + 1]), (std::vector<double>{260 + dx, 250 + dy}));
    }
}

TEST_F(ToolsTest, TwoEntitiesPastedKeepTheirSpacing) {
    auto left = sized(200, 300, 20, 20);
    auto high = sized(260, 250, 20, 20);
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{left, high};
    editor->editorTools->copy();
    editor->editorTools->paste();
    ASSERT_EQ(editor->placedEntities.size(), 4u);
    // The group's left edge is 200 - 10 = 190 and its top 250 - 10 = 240. Moving that corner to
    // (100, 100) puts the first copy at (110, 160) and the second at (170, 110), still 60 apart
    // across and 50 down.
    EXPECT_EQ(xy(*editor->placedEntities[2]), (std::vector<double>{110, 160}));
    EXPECT_EQ(xy(*editor->placedEntities[3]), (std::vector<double>{170, 110}));

    // A copy made in the editor is dragged with the editor's own handlers, found by name.
    const auto copy = editor->placedEntities[3];
    press(170, 110);
    tick();
    EXPECT_EQ(copy->layer.lock(), editor->frontLayer) << "lifted above the level while dragged";
    moveTo(180, 130);
    tick();
    release();
    tick();
    const auto& cam = *editor->view->camera;  // near the border the drag pans the view
    EXPECT_EQ(xy(*copy), (std::vector<double>{180 + cam.x, 130 + cam.y}));
    EXPECT_EQ(copy->layer.lock(), editor->defaultLayer);
}

TEST_F(ToolsTest, SelectAllCoversEverythingAndDeleteRemovesTheSelection) {
    // Far to the left of the window, so a selection limited to the view would miss it.
    auto far = place("editor_test.Crate", -11000, 500);
    auto near = place("editor_test.Crate", 400, 300);
    key('A');
    EXPECT_EQ(selected(), (std::vector<std::shared_ptr<Entity>>{far, near}));
    tick(3);  // frames drawn with the band's corners at infinity
    key(qor::Key::DELETE);
    tick();
    EXPECT_TRUE(far->_removed);
    EXPECT_TRUE(editor->placedEntities.empty());
    EXPECT_TRUE(selected().empty());
}

// Page Up sends the selection one place back at the first tick more than 20 after the
// last step, then every 21st tick while held.
TEST_F(ToolsTest, DepthStepsComeEveryTwentyFirstTickWhileTheKeyIsHeld) {
    place("editor_test.Crate", 100, 100);
    place("editor_test.Crate", 200, 100);
    auto front = place("editor_test.Crate", 300, 100);  // made last: drawn over the others
    const auto& drawn = editor->defaultLayer->displayContainer->children;
    // A child's index is its depth: a higher one is drawn later and so in front.
    const auto depth = [&] { return drawn.indexOf(front->transformedDisplayObject); };
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{front};
    // Counting starts from this tick; otherwise the first step would depend on how long the test
    // had run before.
    editor->editorTools->lastZAdjust = editor->ticks;
    const int start = editor->ticks;
    hold(qor::Key::PAGE_UP);
    std::vector<int> steps;
    // The depth is read again before each pass, so a step is recorded once. The limit of 100 ticks
    // ends the loop if no steps come.
    for (std::size_t at = depth(); steps.size() < 2 && editor->ticks - start < 100; at = depth()) {
        tick();
        if (depth() != at) steps.push_back(editor->ticks - start);
    }
    letGo(qor::Key::PAGE_UP);
    EXPECT_EQ(steps, (std::vector<int>{21, 42}));

    const auto order = drawn.items();
    hold(qor::Key::PAGE_UP);
    hold(qor::Key::PAGE_DOWN);
    // The last step was at tick 42, so the next is due at 63. These 22 ticks run to 64 and take in
    // exactly one step for each key.
    tick(22);
    letGo(qor::Key::PAGE_UP);
    letGo(qor::Key::PAGE_DOWN);
    EXPECT_EQ(drawn.items(), order) << "back and forward in one tick";
}

// Page Down brings the selection over the crate drawn in front of it; a press where both
// lie then picks the one now drawn on top.
TEST_F(ToolsTest, AStepForwardIsDrawnAndPickedInFront) {
    auto under = place("editor_test.Crate", 300, 200);
    auto over = place("editor_test.Crate", 300, 200);  // made last: drawn over
    const auto& drawn = editor->defaultLayer->displayContainer->children;
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{under};
    editor->editorTools->lastZAdjust = editor->ticks;
    hold(qor::Key::PAGE_DOWN);
    // Just enough for one step, since 21 is the first count above 20.
    tick(21);
    letGo(qor::Key::PAGE_DOWN);
    ASSERT_GT(drawn.indexOf(under->transformedDisplayObject), drawn.indexOf(over->transformedDisplayObject))
        << "drawn in front";
    const auto& cam = *editor->view->camera;
    // Both crates are at world (300, 200); taking off the camera gives the window point, wherever
    // the view stands.
    press(static_cast<int>(300 - cam.x), static_cast<int>(200 - cam.y));
    tick();
    // A dragged entity is moved to the front layer, so the layer tells which of the two the press
    // picked.
    EXPECT_EQ(under->layer.lock(), editor->frontLayer) << "the one drawn in front is lifted";
    EXPECT_EQ(over->layer.lock(), editor->defaultLayer);
    release();
    tick();
}

TEST_F(ToolsTest, GSwitchesTheEdgeMarkersAndNoKeyActsWhileAPanelIsOpen) {
    auto& markers = *editor->levelEdgeDisplay;
    key('G');
    EXPECT_TRUE(markers.active);
    EXPECT_FALSE(markers.children.empty());
    key('G');
    EXPECT_FALSE(markers.active);
    EXPECT_TRUE(markers.children.empty());

    auto crate = place("editor_test.Crate", 400, 300);
    box().selectedEntities = std::vector<std::shared_ptr<Entity>>{crate};
    key('I');
    ASSERT_TRUE(editor->panelOpen());
    // The crate is selected, so a key that got through would leave a trace: a removed crate, a
    // filled clipboard, a pasted entity or active markers. The int{} casts give the list a single
    // element type.
    for (int code : {int{'A'}, int{'C'}, int{'X'}, int{'V'}, int{'G'}, qor::Key::DELETE}) key(code);
    EXPECT_FALSE(crate->_removed);
    EXPECT_TRUE(editor->editorTools->clipboard.empty());
    EXPECT_FALSE(markers.active);
    EXPECT_EQ(editor->placedEntities.size(), 1u);
}

}  // namespace editor_test
