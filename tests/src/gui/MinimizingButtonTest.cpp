// The side buttons: closing to their icon, opening under the pointer, locking, the hover
// pause after a panel closes, and the disabled look that leaves them be.

#include "GuiWorld.h"

#include "gui/MinimizingButton.h"
#include "qor/plugins/EntityButton.h"
#include "scenes/GameScene.h"

using gui::MinimizingButton;

namespace {

class SideButtons : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
        moveTo(600, 300);
    }
    static std::shared_ptr<MinimizingButton> at(double y) {
        auto b = MinimizingButton::create("Market", "tab-commodities-icon.png", "gui2");
        b->setPosition(62, y);
        return b;
    }
};

}  // namespace

TEST_F(SideButtons, ANewButtonStartsOpenAndClosesToItsIcon) {
    auto b = at(300);
    EXPECT_EQ(b->currentSize, 1);
    EXPECT_EQ(b->minimumWidth, widthOf("tab-commodities-icon.png") + 4);
    tick(30);
    EXPECT_GT(b->currentSize, 0.02) << "a tenth of the way each tick";
    EXPECT_LT(b->currentSize, 0.1);
    tick(50);
    EXPECT_EQ(b->currentWidth, b->minimumWidth);
    EXPECT_EQ(b->viewportX2 - b->viewportX1, static_cast<int>(b->minimumWidth));
    EXPECT_LT(b->text->alpha, 0.01) << "the label fades with the width";
    EXPECT_EQ(b->icon->alpha, 1);

    moveTo(15, 300);  // on the icon, the part a closed button shows
    tick(60);
    EXPECT_GT(b->currentSize, 0.99) << "open under the pointer";
    EXPECT_GT(b->text->alpha, 0.99);
}

TEST_F(SideButtons, ALockedButtonKeepsItsSize) {
    auto b = at(300);
    tick(80);
    b->lock(true);
    moveTo(15, 300);  // on the icon, the part a closed button shows
    tick(30);
    EXPECT_LT(b->currentSize, 0.01);
    b->lock(false);
    tick(30);
    EXPECT_GT(b->currentSize, 0.9);
}

TEST_F(SideButtons, WhileOneIsOpenTheFullRectangleOfAnotherCounts) {
    auto upper = at(300);
    auto lower = at(300 + heightOf("side-button-exe.png"));
    tick(80);
    moveTo(15, 300);  // on the icon, the part a closed button shows
    tick(30);
    ASSERT_GT(upper->currentSize, 0.9);
    // The far end of the lower button, outside its visible icon.
    moveTo(110, static_cast<int>(lower->position->y));
    tick(30);
    EXPECT_GT(lower->currentSize, 0.9);
}

TEST_F(SideButtons, TheHoverPauseAndTheDisabledLook) {
    auto b = at(300);
    tick(80);
    b->mouseOverHack = 100;
    moveTo(15, 300);  // on the icon, the part a closed button shows
    tick(30);
    EXPECT_GT(b->currentSize, 0.9) << "the button plugin's hover still opens it";
    EXPECT_EQ(b->mouseOverHack, 70);

    b->button->disable();
    moveTo(600, 300);
    tick(30);
    EXPECT_GT(b->currentSize, 0.9) << "disabled: neither opened nor closed";
}
