// The house buttons and texts of interface entities, and their running through a soft pause.

#include <gtest/gtest.h>

#include <memory>

#include "screens/InterfaceBase.h"
#include "qor/flash/display/Image.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"

using screens::InterfaceBase;

namespace {

// Counts its own steps.
class Counting : public screens::InterfaceBase {
public:
    // Written by _update() and read by the test, so it tells how many ticks reached the panel.
    int steps = 0;
    void _update() override { ++steps; }
};

class Interface : public ::testing::Test {
protected:
    // Declared before the world, so the folder exists before the world is made and is removed only
    // after the world has gone.
    support::DataFolder data;
    support::PromptWorld world;
    void SetUp() override {
        data.sheet({"button0002.png", "button-over0002.png", "button-disabled0002.png", "button0006.png",
                    "button-over0006.png", "button-disabled0006.png"});
    }
};

}  // namespace

TEST_F(Interface, TheStandardButtonHasTheHouseLooksUnlessGivenItsOwnPicture) {
    auto base = InterfaceBase::create();
    const auto ok = base->createButton("OK");
    EXPECT_EQ(ok->getImage(), qor::resource::Resources::getImage("button0002.png"));
    EXPECT_EQ(ok->button->displayOver, qor::resource::Resources::getImage("button-over0002.png"));
    EXPECT_EQ(ok->button->displayDisabled, qor::resource::Resources::getImage("button-disabled0002.png"));
    EXPECT_TRUE(ok->getIsScreenCoordinates());
    EXPECT_EQ(ok->parent.lock(), base);
    EXPECT_DOUBLE_EQ(ok->position->x, 0);

    // This picture is made in memory and is in no sheet, so the button can have it only from the
    // argument.
    const auto own = qor::flash::display::Image::create(30, 20);
    const auto pictured = base->createButton("Tab", own, 169, 42);
    EXPECT_EQ(pictured->getImage(), own);
    // A button with its own picture must not take the house look for its over state.
    EXPECT_NE(pictured->button->displayOver, qor::resource::Resources::getImage("button-over0002.png"));
    EXPECT_DOUBLE_EQ(pictured->position->y, 42);

    const auto small = base->createSmallButton("Max");
    EXPECT_EQ(small->button->displayDisabled, qor::resource::Resources::getImage("button-disabled0006.png"));
    EXPECT_DOUBLE_EQ(small->position->x, 0);
    EXPECT_TRUE(small->updateDespitePaused);

    // Unlike the OK button, a text is not placed in screen coordinates.
    const auto text = base->createTextDisplay("Wanted", 5, 6);
    EXPECT_FALSE(text->getIsScreenCoordinates());
    EXPECT_DOUBLE_EQ(text->position->x, 5);
    EXPECT_EQ(text->parent.lock(), base);
}

TEST_F(Interface, PanelsAndTheirButtonsRunThroughASoftPause) {
    // Made directly, because InterfaceBase::create() would not give the counting class;
    // construct() therefore has to be called by hand.
    auto base = std::make_shared<Counting>();
    base->construct();
    const auto button = base->createButton("OK");
    // Set before the first tick, so all three ticks run paused; a panel or button held up by the
    // pause would count fewer than 3.
    world.scene->softPaused = true;
    world.tick(3);
    EXPECT_EQ(base->steps, 3);
    EXPECT_EQ(button->internalTicks, 3);
}
