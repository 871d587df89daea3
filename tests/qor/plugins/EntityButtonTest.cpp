/*
 * Drives entity buttons with simulated pointer input and checks how they look, sound, select and
 * remove themselves. A typical test places boxes, installs a button through the entity's helper
 * and calls settle, because a fresh scene takes no interface input at first. It then alternates
 * pointer calls with tick: the pointer calls change the mouse's state, and the button's answer is
 * read after the tick. Entities, scene and mouse come from the PluginWorld fixture.
 */
#include "PluginWorld.h"

#include "qor/flash/display/Sprite.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/EntityButtonRadio.h"

using qor::flash::display::Image;
using qor::plugins::EntityButton;
using qor::plugins::EntityButtonRadio;

namespace {

class ButtonTest : public plugintest::PluginWorld {
protected:
    // The helper leaves the new button in e->button; returning the shared pointer lets a test go
    // on using the button after its entity is removed.
    std::shared_ptr<EntityButton> button(const std::shared_ptr<qor::game::Entity>& e) {
        e->getHelper()->setupButton("");
        return e->button;
    }
};

}  // namespace

TEST_F(ButtonTest, HoverShowsTheHighlightAndPlaysTheSoundOnEntering) {
    qor::audio::GameSound::get("mouse-over.mp3");
    auto plain = box(100, 100);
    auto plainButton = button(plain);
    EXPECT_EQ(plainButton->displayOver, plainButton->displayNormal);  // the derived looks are the image itself
    EXPECT_EQ(plainButton->displayDown, plainButton->displayNormal);

    auto fancy = box(300, 100);
    auto b = button(fancy);
    // A separate over image makes entering audible. The plain button keeps over equal to normal,
    // so it later shows its highlight while the sound count stays at 1.
    b->displayOver = Image::create(40, 20);
    settle();
    EXPECT_EQ(b->displayHighlight->alpha, 0);

    moveTo(300, 100);
    tick();
    EXPECT_EQ(playing("mouse-over.ogg"), 1);
    EXPECT_EQ(b->displayHighlight->alpha, 0.5);
    EXPECT_EQ(fancy->displayObject->image, b->displayNormal);  // hovering shows through the highlight only
    EXPECT_TRUE(b->displayHighlight->additive);
    EXPECT_EQ(b->displayHighlight->position->x, 300);
    tick(10);
    EXPECT_EQ(playing("mouse-over.ogg"), 1);  // not again while the pointer stays

    moveTo(100, 100);  // the plain button: its over image is what it shows, so no sound
    tick(10);
    EXPECT_EQ(b->displayHighlight->alpha, 0);
    EXPECT_EQ(plainButton->displayHighlight->alpha, 0.5);
    EXPECT_EQ(playing("mouse-over.ogg"), 1);
}

TEST_F(ButtonTest, NoInputForFourTicksAfterALayerChange) {
    auto e = box(100, 100);
    auto b = button(e);
    b->displayDown = Image::create(4, 4);
    settle();
    scene->guiLayerPush();
    scene->guiLayerPop();
    // The push and pop start a new wait although settle is long past: ticks 1 to 4 ignore a fresh
    // press, and the fifth takes it.
    for (int t = 1; t <= 4; ++t) {
        press(100, 100);
        tick();
        EXPECT_FALSE(b->mHit()) << t;
    }
    press(100, 100);
    tick();
    EXPECT_TRUE(b->mHit());

    // A layer pushed over the button shuts it out whatever the tick.
    scene->guiLayerPush();
    tick(10);
    press(100, 100);
    tick();
    EXPECT_FALSE(b->mHit());
    EXPECT_FALSE(e->getHelper()->mOverPixelCheck());
    // The pointer has not moved and the layer is still covered, so this flag alone turns the pixel
    // check from false to true.
    b->ignoreLayer = true;
    EXPECT_TRUE(e->getHelper()->mOverPixelCheck());
}

TEST_F(ButtonTest, TogglingSelectsOnTheClickAndShowsDownFromTheNextTick) {
    auto e = box(100, 100);
    auto b = button(e);
    b->toggling = true;
    b->displayDown = Image::create(4, 4);
    settle();
    press(100, 100);
    tick();
    EXPECT_TRUE(b->selected);
    EXPECT_EQ(e->displayObject->image, b->displayNormal);
    release();
    tick();
    EXPECT_EQ(e->displayObject->image, b->displayDown);

    b->disable();
    b->displayDisabled = Image::create(2, 2);
    tick();
    // The button is still selected here, so the disabled image takes precedence over the down
    // image.
    EXPECT_EQ(e->displayObject->image, b->displayDisabled);
    press(100, 100);
    tick();
    EXPECT_TRUE(b->selected);  // a disabled button takes no click
    EXPECT_FALSE(b->mHit());
}

TEST_F(ButtonTest, ALabelFollowsTheButtonsOpacity) {
    auto e = box(100, 100);
    auto b = button(e);
    auto label = world.entity();
    auto second = world.entity();
    // The order of adding matters: the first child takes the 0.25, while the second keeps its own
    // opacity of 1.
    e->addChild(label, 0, 0);
    e->addChild(second, 0, 0);
    settle();
    e->setAlpha(0.25);
    tick();
    EXPECT_EQ(label->alpha, 0.25);
    EXPECT_EQ(second->alpha, 1);
}

TEST_F(ButtonTest, RadioButtonsSelectOneOfTheSet) {
    std::vector<std::shared_ptr<qor::game::Entity>> set;
    // The centres are 100, 200 and 300 and each box is 40 wide, so they do not overlap and a press
    // at x = 300 reaches only the last.
    for (int i = 0; i < 3; ++i) {
        set.push_back(box(100 + 100 * i, 100));
        set.back()->getHelper()->setupRadioButton("");
    }
    set[0]->getHelper()->setupRadioButtons(set);
    auto radio = [&](int i) { return std::dynamic_pointer_cast<EntityButtonRadio>(set[i]->button); };
    EXPECT_TRUE(radio(0)->selected);
    settle();
    press(300, 100);
    tick();
    EXPECT_TRUE(radio(2)->selected);
    EXPECT_FALSE(radio(0)->selected);
    EXPECT_FALSE(radio(1)->selected);

    auto lonely = EntityButtonRadio::create("alone", box(500, 500));
    lonely->select();  // no set: selects itself only
    EXPECT_TRUE(lonely->selected);
}

TEST_F(ButtonTest, SetupButtonKeepsWorkingWhileSoftPausedButARadioButtonDoesNot) {
    auto plain = box(100, 100);
    auto b = button(plain);
    // Toggling turns a click into a lasting selected flag, which can be checked after the tick.
    b->toggling = true;
    auto r = box(300, 100);
    r->getHelper()->setupRadioButton("");
    auto radio = r->button;
    radio->toggling = true;
    settle();
    scene->softPaused = true;
    press(100, 100);
    tick();
    EXPECT_TRUE(b->selected);
    press(300, 100);
    tick();
    EXPECT_FALSE(radio->selected);
}

TEST_F(ButtonTest, RemovingTheButtonRemovesItsHighlight) {
    auto e = box(100, 100);
    auto b = button(e);
    // Held separately so that its removed flag can still be read once the entity has gone.
    auto highlight = b->displayHighlight;
    e->remove();
    EXPECT_TRUE(highlight->_removed);
    EXPECT_TRUE(b->cloneThis());
    EXPECT_EQ(b->cloneThis()->getClass().name(), "qor.plugins.EntityButton");
}
