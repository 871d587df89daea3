// The editor drawn headless on the game's real content, written to build/editor.png for a
// person to look at: sidebar objects, the minimap with its view rectangle and icons, the
// edge markers and the level caption.

#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/editor/Radar.h"
#include "qor/flash/display/View.h"
#include "support/Screenshot.h"

namespace editor_test {

namespace {

class ScreenshotTest : public EditorWorld {
protected:
    bool makeAtOnce() const override { return false; }
};


}  // namespace

TEST_F(ScreenshotTest, TheEditorIsDrawnWithItsSidebarMinimapMarkersAndCaption) {
    sidebar = {"editor_test.Crate",   "editor_test.Beacon", "editor_test.Hull",  "editor_test.Badge",
               "editor_test.Pointer", "editor_test.Crate",  "editor_test.Beacon"};
    make();
    settle();
    // A level smaller than the window, seen whole, so that all four edges show.
    auto& level = *editor->getCurrentLevel();
    level.rightEdge = 640;
    level.topEdge = 0;
    level.bottomEdge = 420;
    editor->view->camera->setValues(-80, -70);
    editor->radar->initialise();
    drag(854, 170, 230, 190);
    drag(918, 170, 420, 300);
    drag(854, 234, 560, 170);
    drag(918, 234, 300, 400);
    drag(854, 298, 620, 420);
    key('G');
    tick(3);
    const auto frame = support::screenshot("editor.png");
    ASSERT_TRUE(frame) << platform::Lib::lastError();

    EXPECT_EQ(editor->placedEntities.size(), 5u);
    EXPECT_EQ(editor->levelEdgeDisplay->children.size(), 16u) << "5 and 3 markers along each edge";
    EXPECT_EQ(frame->width(), 960);
    const auto& radar = *editor->radar;
    EXPECT_GE(support::brightest(*frame, 830, 30, 840, 40), 0xF0u) << "the light minimap";
    EXPECT_GE(support::brightest(*frame, 560, 35, 620, 65), 0xC0u) << "the white caption";
    EXPECT_GE(support::brightest(*frame, 830, 150, 880, 190), 0x60u) << "a sidebar object";
    EXPECT_LE(support::brightest(*frame, 20, 300, 60, 330), 0x10u) << "the empty space beyond the level's left edge";
    EXPECT_GE(support::brightest(*frame, static_cast<int>(radar.child->position->x) - 2, 25,
                        static_cast<int>(radar.child->position->x) + 2, 115),
              0xF0u)
        << "the view rectangle";
}

}  // namespace editor_test
