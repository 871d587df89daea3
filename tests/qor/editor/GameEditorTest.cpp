// The editor scene: its sidebar, dragging and dropping, the level's edges and panning.

#include <cmath>

#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/Key.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/Radar.h"
#include "qor/editor/RadarEntity.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/EntityButton.h"

using qor::editor::GameEditor;
using qor::game::Entity;

namespace editor_test {

namespace {

class SidebarTest : public EditorWorld {
protected:
    // Eleven classes, the last of them the first object of the second page.
    bool makeAtOnce() const override { return false; }
};

// Counts by type across the scene's entities, so a test can see the minimap icons come and go with
// the placed entities.
int iconsOf(const GameEditor& editor) {
    return static_cast<int>(editor.entities->every<qor::editor::RadarEntity>()->size());
}

}  // namespace

TEST_F(SidebarTest, TenObjectsAPageInTwoColumnsOfFiveRows) {
    sidebar.assign(11, "editor_test.Crate");
    // Both unusable names leave an empty slot instead of closing the gap, so the index of every
    // later object still gives its place and page.
    sidebar[3] = "no.such.Class";
    sidebar[4] = "qor.tools.Point";  // made, but no entity
    make();
    settle();
    const auto& objects = editor->panelObjects;
    ASSERT_EQ(objects.size(), 11u);
    EXPECT_FALSE(objects[3]) << "a name the registry cannot make is left out";
    EXPECT_FALSE(objects[4]);
    // Places are 64 apart: x is 854 + 64 * (i % 2) and y is 170 + 64 * (i / 2 % 5). Index 7 gives
    // 918 and 170 + 64 * 3 = 362; index 10 is back at 854, 170, on the second page.
    const double places[][2] = {{854, 170}, {918, 170}, {854, 234}, {918, 234}, {854, 298}, {918, 298},
                                {854, 362}, {918, 362}, {854, 426}, {918, 426}, {854, 170}};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor->panelX(i), places[i][0]);
        EXPECT_EQ(editor->panelY(i), places[i][1]);
        // An empty slot still has a place, checked above; only the checks on the object are
        // skipped.
        if (!objects[static_cast<std::size_t>(i)]) continue;
        EXPECT_EQ(objects[static_cast<std::size_t>(i)]->position->x, places[i][0]);
        EXPECT_EQ(objects[static_cast<std::size_t>(i)]->vars->get("panelPage").asInt(), i / 10);
        EXPECT_EQ(objects[static_cast<std::size_t>(i)]->isHidden(), i == 10);
    }
    EXPECT_EQ(editor->objectsHighestPage, 1);

    // The press and the release get a tick each, so the button is seen down and then up.
    const auto next = [&] {
        press(static_cast<int>(editor->objectsNext->position->x), static_cast<int>(editor->objectsNext->position->y));
        tick();
        release();
        tick();
    };
    next();
    EXPECT_EQ(editor->objectsPage, 1);
    EXPECT_FALSE(objects[10]->isHidden());
    EXPECT_TRUE(objects[0]->isHidden());
    next();
    EXPECT_EQ(editor->objectsPage, 1) << "held at the highest page";
    // The first click goes from page 1 to page 0; the second has nowhere to go and must leave the
    // page at 0.
    for (int i = 0; i < 2; ++i) {
        press(static_cast<int>(editor->objectsLast->position->x), static_cast<int>(editor->objectsLast->position->y));
        tick();
        release();
        tick();
    }
    EXPECT_EQ(editor->objectsPage, 0) << "held at the first page";
}

TEST_F(EditorWorld, ASidebarObjectFitsAFiftyTwoUnitBox) {
    auto hull = place("editor_test.Hull", 0, 0);    // 104 by 40
    auto crate = place("editor_test.Crate", 0, 0);  // 40 by 40
    // The longer side decides: 52 / 104 = 0.5. The crate's 40 already fits and is not enlarged, so
    // its factor stays at 1.
    EXPECT_EQ(editor->fitSize(*hull), 0.5);
    EXPECT_EQ(editor->fitSize(*crate), 1);
    EXPECT_EQ(editor->panelObjects[2]->scaleX, 0.5) << "the hull on the sidebar";
}

// Dragged from the sidebar onto the level: a placed entity at the world position, and a
// fresh object in its slot; dropped back on the sidebar: deleted.
TEST_F(EditorWorld, ASidebarObjectDroppedOnTheLevelIsPlacedAndItsSlotRefilled) {
    settle();
    // A world position is the screen position plus the camera: the drop at (400, 250) lands at
    // (400 + 300, 250 - 100) = (700, 150).
    editor->view->camera->setValues(300, -100);
    const auto taken = editor->panelObjects[0];
    drag(854, 170, 400, 250);
    ASSERT_EQ(editor->placedEntities.size(), 1u);
    const auto placed = editor->placedEntities[0];
    // The dragged sidebar object itself becomes the placed entity; it is the slot that receives a
    // new one.
    EXPECT_EQ(placed, taken);
    EXPECT_FALSE(placed->getIsScreenCoordinates());
    EXPECT_EQ(placed->position->x, 700);
    EXPECT_EQ(placed->position->y, 150);
    EXPECT_EQ(placed->scaleX, 1);
    EXPECT_EQ(placed->layer.lock(), editor->defaultLayer);
    EXPECT_FALSE(placed->vars->get("sidebar").asBool());
    EXPECT_NE(editor->panelObjects[0], taken);
    EXPECT_TRUE(editor->panelObjects[0]->vars->get("sidebar").asBool());
    EXPECT_EQ(iconsOf(*editor), 1);

    const auto second = editor->panelObjects[0];
    drag(854, 170, 880, 300);
    EXPECT_TRUE(second->_removed) << "dropped back on the sidebar";
    EXPECT_EQ(editor->placedEntities.size(), 1u);
    EXPECT_NE(editor->panelObjects[0], second);
    // The icons are counted after one more tick, which gives the minimap an update since the
    // deletion.
    tick();
    EXPECT_EQ(iconsOf(*editor), 1) << "the deleted entity's icon went with it";
}

TEST_F(EditorWorld, APlacedEntityDroppedOnTheSidebarIsDeletedAndTheLevelKeepsNoRoomForIt) {
    auto crate = place("editor_test.Crate", 500, 300);
    settle();
    drag(500, 300, 890, 300);
    EXPECT_TRUE(crate->_removed);
    EXPECT_TRUE(editor->placedEntities.empty());
    EXPECT_EQ(editor->getCurrentLevel()->rightEdge, 960);
}

TEST_F(EditorWorld, ADraggedEntityShrinksOverTheSidebarAndKeepsItsMirrorFlipOverTheLevel) {
    auto hull = place("editor_test.Hull", 500, 300);
    settle();
    press(500, 300);
    tick();
    // The drag sets the scale as it goes, so the flip has to survive the next tick: over the level
    // the size goes to 1 and the sign of scaleX is kept.
    hull->scaleX = -1;  // flipped while it is dragged
    moveTo(600, 300);
    tick();
    EXPECT_EQ(hull->scaleX, -1);
    EXPECT_EQ(hull->scaleY, 1);
    moveTo(880, 300);
    tick();
    // Over the sidebar the scale is the plain fit size, 52 / 104, and the sign is lost: scaleX
    // goes from -1 to 0.5, not to -0.5.
    EXPECT_EQ(hull->scaleX, 0.5);
    EXPECT_EQ(hull->scaleY, 0.5);
    // Flipped again by hand because the sidebar dropped the sign. Back over the level -0.5 becomes
    // -1, so the sign comes from the current scale and not from the one at the start of the drag.
    hull->scaleX = -0.5;
    moveTo(600, 300);
    tick();
    EXPECT_EQ(hull->scaleX, -1);
    EXPECT_EQ(hull->scaleY, 1);
    release();
    tick();
}

TEST_F(EditorWorld, TheLevelGrowsToHoldADroppedEntityWithinItsLimits) {
    // An edge moves out to the entity's centre plus half its width, up to 12000 either way: 2000 +
    // 50 = 2050, while 11850 + 200 = 12050 is held at 12000 and -11990 - 50 at -12000. Top and
    // bottom do not grow past -200 and 600, although the 100 high image reaches -190 - 50 = -240
    // and 590 + 50 = 640.
    const struct {
        const char* what;
        double x, y;
        int width;
        int left, right, top, bottom;
    } cases[] = {
        {"right, 100 wide at 2000", 2000, 300, 100, 0, 2050, -200, 600},
        {"right, 400 wide at 11850", 11850, 300, 400, 0, 12000, -200, 600},
        {"left, 100 wide at -500", -500, 300, 100, -550, 960, -200, 600},
        {"left, past its limit", -11990, 300, 100, -12000, 960, -200, 600},
        {"near the top and bottom", 500, -190, 100, 0, 960, -200, 600},
        {"near the bottom", 500, 590, 100, 0, 960, -200, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a level with the default edges, or the growth from the case before would
        // still be there.
        editor->setCurrentLevel(qor::editor::Level::create());
        auto e = Entity::create();
        e->setImage(qor::flash::display::Image::create(c.width, 100));
        e->position->setValues(c.x, c.y);
        editor->adjustSceneSize(*e);
        const auto& level = *editor->getCurrentLevel();
        EXPECT_EQ(level.leftEdge, c.left);
        EXPECT_EQ(level.rightEdge, c.right);
        EXPECT_EQ(level.topEdge, c.top);
        EXPECT_EQ(level.bottomEdge, c.bottom);
        e->remove();
    }
}

TEST_F(EditorWorld, APressOnTheLevelPansLikeAJoystickWithinTheLimits) {
    settle();
    press(500, 300);
    tick();
    moveTo(600, 300);
    tick();
    // The speed follows the distance from the point of the press: 100 to the right gives 100 *
    // 0.05 = 5 a tick. It goes on while the mouse rests, so the next tick reaches 10.
    EXPECT_EQ(editor->view->camera->x, 5);
    tick();
    EXPECT_EQ(editor->view->camera->x, 10);
    EXPECT_EQ(editor->view->camera->y, 0);
    moveTo(600, 0);  // up and right
    // The pointer is now 100 right of and 300 above the press, a step of +5 and -15. That gives
    // 11040 exactly, which is the level limit 12000 less the window's 960, and -210, which is held
    // at -200.
    editor->view->camera->setValues(11035, -195);
    tick();
    EXPECT_EQ(editor->view->camera->x, 11040);
    EXPECT_EQ(editor->view->camera->y, -200);
    moveTo(0, 700);
    // A step of -25 and +20 would give -12015 and 15. The camera is the view's top left corner, so
    // its lowest y is 600 - 600 = 0 and its leftmost x the level limit itself.
    editor->view->camera->setValues(-11990, -5);
    tick();
    EXPECT_EQ(editor->view->camera->x, -12000);
    EXPECT_EQ(editor->view->camera->y, 0);
    release();
    tick();
    EXPECT_FALSE(editor->mouseDown);
    moveTo(900, 300);
    tick();
    EXPECT_EQ(editor->view->camera->x, -12000) << "released: no pan";
}

TEST_F(EditorWorld, NoPanStartsOnTheSidebarOrTheMinimapOrWithShift) {
    settle();
    const struct {
        // A heldKey of 0 means no key. The two key cases press on open level, where a press alone
        // would start a pan, so the held key is what stops it.
        const char* what;
        int x, y;
        int heldKey;
    } cases[] = {{"the sidebar", 880, 140, 0},
                 {"the minimap", 885, 70, 0},
                 {"shift held", 400, 300, qor::Key::SHIFT},
                 {"control held", 400, 300, qor::Key::CONTROL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.heldKey) hold(c.heldKey);
        press(c.x, c.y);
        tick();
        // This flag is set while a pan is under way, so false after the tick means that the press
        // started none.
        EXPECT_FALSE(editor->mouseDown);
        release();
        // Mouse and key are both let go before the tick, so the next case starts with nothing
        // held.
        if (c.heldKey) letGo(c.heldKey);
        tick();
    }
}

// While an entity is dragged the view pans only near the borders: left of x 192 it pans
// left by (x - 192) * 0.05 a tick.
TEST_F(EditorWorld, DraggingNearABorderPansTheView) {
    auto crate = place("editor_test.Crate", 400, 300);
    settle();
    press(400, 300);
    tick();
    moveTo(100, 300);
    tick();
    // Read after one tick at the new pointer position, so the difference below covers exactly one
    // tick.
    const double before = editor->view->camera->x;
    tick();
    // (100 - 192) * 0.05 = -4.6. A pan from a press on the level would give (100 - 400) * 0.05 =
    // -15, so this also shows that the drag has a rule of its own.
    EXPECT_NEAR(editor->view->camera->x - before, -4.6, 1e-9);
    moveTo(500, 300);
    tick();
    const double still = editor->view->camera->x;
    tick();
    EXPECT_EQ(editor->view->camera->x, still);
    release();
    tick();
}

TEST_F(EditorWorld, LeavingSwitchesTheWindowSizeBackAndPopsTheEditor) {
    qor::Config::editorWindowWidth = 940;  // an editor of its own size
    qor::Config::editorWindowHeight = 580;
    machine->pushScene(GameEditor::create());
    // The window takes the editor's size as soon as the scene is pushed, before any tick.
    EXPECT_EQ(qor::Config::windowWidth, 940);
    tick(30);  // the fades of the change
    const auto second = std::dynamic_pointer_cast<GameEditor>(qor::Machine::currentScene);
    ASSERT_TRUE(second);
    // A new scene takes no input in its first ticks, so a press made sooner would be lost.
    tick(6);
    press(static_cast<int>(second->cancelButton->position->x), static_cast<int>(second->cancelButton->position->y));
    tick();
    release();
    // There is no tick() after the release: the size and the scene have changed by the time
    // release() returns. The one scene left is the editor that SetUp made.
    EXPECT_EQ(qor::Config::windowWidth, 960);
    EXPECT_EQ(qor::Config::windowHeight, 600);
    ASSERT_EQ(machine->scenes.size(), 1u);
    EXPECT_NE(qor::Machine::currentScene, second);
}

// Testing stores the level on screen and leaves; the window keeps the editor's size.
TEST_F(EditorWorld, TheTestButtonStoresTheLevelAndLeavesWithTheEditorsSize) {
    qor::Config::editorWindowWidth = 940;
    machine->pushScene(GameEditor::create());
    tick(30);
    const auto second = std::dynamic_pointer_cast<GameEditor>(qor::Machine::currentScene);
    ASSERT_TRUE(second);
    tick(6);
    // The hull is made between ticks, so the scene it belongs to is named by hand before the
    // registry makes it.
    qor::Machine::currentlyUpdatingScene = second;
    auto hull = std::dynamic_pointer_cast<Entity>(core::Registry::make("editor_test.Hull"));
    hull->position->setValues(321, 123);
    // Put straight into the list, without the drag from the sidebar that would normally place it.
    second->placedEntities.push_back(hull);
    press(static_cast<int>(second->testButton->position->x), static_cast<int>(second->testButton->position->y));
    tick();
    release();
    // The pointer held by the test keeps the editor alive after it was popped, so its level can
    // still be read. What it holds is a record of class name and position, not the hull.
    const auto& stored = second->getCurrentLevel()->entities;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->objClass, "editor_test.Hull");
    EXPECT_EQ(stored[0]->x, 321);
    EXPECT_TRUE(second->placedEntities.empty());
    // Cancelling would have put 960 back.
    EXPECT_EQ(qor::Config::windowWidth, 940);
    EXPECT_EQ(machine->scenes.size(), 1u);
}

}  // namespace editor_test
