// The panels' scroll bar: the thumb's travel between the buttons, scrolling by buttons, keys
// and page clicks in content units, the clamp, dragging, and the dimmed look with nothing to
// scroll.

#include "GuiWorld.h"

#include "gui/VerticalSlider.h"
#include "qor/Key.h"
#include "qor/plugins/Draggable.h"
#include "scenes/GameScene.h"

using gui::VerticalSlider;

namespace {

// Places a slider at (400, 200) and drives it by pointer, keys or its fields, then reads scroll, a
// share from 0 to 1 of scrollHeight. Steps are fixed in content units, so the same input moves
// scroll further when the content is shorter. The pointer is parked away from the slider first,
// and a click lasts one tick.
class Sliders : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
        slider = VerticalSlider::create(scene->getLayer("gui5"));
        slider->position->x = 400;
        slider->position->y = 200;
        moveTo(800, 500);
        settle();
    }
    void click(int y) {
        press(400, y);
        tick();
        release();
    }
    std::shared_ptr<VerticalSlider> slider;
};

}  // namespace

TEST_F(Sliders, TheThumbTravelsBetweenTheButtons) {
    ASSERT_EQ(heightOf("vslider-backing.png"), 300);
    ASSERT_EQ(heightOf("vslider-up.png"), 20);
    ASSERT_EQ(heightOf("vslider-gadget.png"), 40);
    slider->scrollHeight = 100;
    slider->scroll = 0.5;
    tick();
    // The thumb's centre stops half its height short of each button: 200 - 150 + 20 + 20 = 90 at
    // the top and 200 + 150 - 20 - 20 = 310 at the bottom.
    EXPECT_EQ(slider->gadgetDraggable->lowY, 90);
    EXPECT_EQ(slider->gadgetDraggable->highY, 310);
    EXPECT_EQ(slider->gadget->position->y, 200);
    EXPECT_EQ(slider->gadget->position->x, 400);
}

TEST_F(Sliders, ScrollsInContentUnitsAndStaysInRange) {
    slider->scrollHeight = 500;
    press(400, 340);  // the down button, held for 10 ticks
    tick(10);
    release();
    // Ten ticks at 5 units make 50 of 500.
    EXPECT_NEAR(slider->scroll, 0.1, 1e-9);

    // At 0.1 the thumb's centre is at 90 + 22 = 112, well above the click; a page of 100 units
    // adds 0.2.
    click(300);  // below the thumb: a page
    EXPECT_NEAR(slider->scroll, 0.3, 1e-9);
    keys().HandleKeyDown(qor::Key::UP);
    tick(10);
    keys().HandleKeyUp(qor::Key::UP);
    EXPECT_NEAR(slider->scroll, 0.2, 1e-9);

    slider->scrollHeight = 50;
    click(300);
    EXPECT_EQ(slider->scroll, 1) << "a page of 2 clamped to the end";
}

TEST_F(Sliders, NothingToScrollDimsTheSliderButAPageClickStillChoosesAnEnd) {
    tick();
    EXPECT_TRUE(slider->gadget->isHidden());
    EXPECT_EQ(slider->up->brightness, 0.5);
    EXPECT_EQ(slider->down->brightness, 0.5);
    keys().HandleKeyDown(qor::Key::DOWN);
    tick(5);
    keys().HandleKeyUp(qor::Key::DOWN);
    EXPECT_EQ(slider->scroll, 0);
    // With scroll at 0 the thumb's place is centred on 90 even while hidden, so 250 counts as
    // below it.
    click(250);
    EXPECT_EQ(slider->scroll, 1) << "below the thumb's place: the view starts at the end";
}

TEST_F(Sliders, ADraggedThumbDecidesTheScroll) {
    slider->scrollHeight = 500;
    tick();
    slider->gadgetDraggable->beingDragged = true;
    // A quarter of the 220 units of travel, which must read back as 0.25.
    slider->gadget->position->y = 90 + 220 * 0.25;
    keys().HandleKeyDown(qor::Key::DOWN);
    slider->_update();
    keys().HandleKeyUp(qor::Key::DOWN);
    EXPECT_NEAR(slider->scroll, 0.25, 1e-9) << "the key's change of the same tick is overwritten";
}
