// The tick box: built once however often it is initialised, toggled by clicks, and showing
// the state its owner sets.

#include "GuiWorld.h"

#include "gui/TickBox.h"
#include "qor/plugins/EntityButton.h"
#include "scenes/GameScene.h"

namespace {

// Drives a tick box through real presses and through its button's selected flag, checking the
// label, the button and the picture shown. The name is set before the explicit _init, and the
// pointer is parked at (700, 500), away from the box, before the world settles.
class TickBoxes : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
        box = gui::TickBox::create();
        box->name = "Full Screen (requires restart)";
        box->_init();
        box->position->x = 300;
        box->position->y = 300;
        moveTo(700, 500);
        settle();
    }
    std::shared_ptr<gui::TickBox> box;
};

}  // namespace

TEST_F(TickBoxes, InitialisedTwiceItIsBuiltOnce) {
    EXPECT_EQ(box->children->size(), 1u) << "one label";
    EXPECT_EQ(box->plugins.size(), 1u) << "one button";
    const auto& label = *box->children->front();
    EXPECT_EQ(label.childOffsetX, 14);
    EXPECT_EQ(label.handleX, -1);
}

TEST_F(TickBoxes, ClicksToggleAndTheOwnersStateShows) {
    const auto empty = box->getImage();
    for (bool expected : {true, false}) {
        // The tick between press and release lets the button see the pointer held down.
        press(300, 300);
        tick();
        release();
        EXPECT_EQ(box->button->selected, expected);
    }
    // Set without a click, so the picture must follow the flag itself on the next tick.
    box->button->selected = true;
    tick();
    EXPECT_EQ(box->displayObject->image, qor::resource::Resources::getImage("tickbox-full.png"));
    EXPECT_NE(box->displayObject->image, empty);
}
