/*
 * Checks the builder that makes interface elements for an entity. A panel on the layer gui2 at
 * (480, 300) is the owner. Elements take over its layer and screen coordinates, and become its
 * children only through a backing, a layout or an explicit addChild. The transition tests go the
 * other way and collect fade and slide settings in one plugin on the panel.
 */
#include <gtest/gtest.h>

#include "qor/flash/display/Image.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/layout/LayoutPad.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Transition.h"
#include "qor/templates/InputBox.h"
#include "qor/tools/Point.h"

using qor::flash::display::Image;
using qor::game::EntityGUIHelper;

namespace {

class GuiBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = world.entity();
        panel->setLayerByName("gui2");
        panel->setIsScreenCoordinates(true);
        panel->position->x = 480;
        panel->position->y = 300;
    }
    // Asks the panel again on every use. The builder is one shared object that points at the
    // entity which asked for it last, so a kept pointer could end up building for another owner.
    std::shared_ptr<EntityGUIHelper> gui() { return panel->getGUIHelper(); }
    static std::string layerOf(const std::shared_ptr<qor::game::Entity>& e) { return e->layer.lock()->name; }
    // The child list does not exist until there is a child, so null counts as 0.
    std::size_t childCount() const { return panel->children ? panel->children->size() : 0; }

    kernel_test::KernelWorld world;
    std::shared_ptr<qor::game::Entity> panel;
};

}  // namespace

TEST_F(GuiBuilderTest, ElementsTakeTheLayerAndAreNotAttachedUntilAskedTo) {
    auto image = Image::create(40, 20);
    auto elements = {gui()->button(image, "Start"), gui()->tickBox(image, Image::create(4, 4)), gui()->text("Hi"),
                     gui()->img(image), gui()->child(), gui()->inputBox(Image::create(300, 60))};
    for (const auto& e : elements) {
        EXPECT_EQ(layerOf(e), "gui2");
        EXPECT_TRUE(e->getIsScreenCoordinates());
    }
    EXPECT_EQ(childCount(), 0u);
    auto backing = gui()->addBacking();
    EXPECT_EQ(childCount(), 1u);
    EXPECT_EQ(layerOf(backing), "gui2");

    // Once set, this static name overrides the owner's layer for all that is built afterwards.
    EntityGUIHelper::defaultLayer = "AfterGUI";
    EXPECT_EQ(layerOf(gui()->img(image)), "AfterGUI");
    EXPECT_EQ(layerOf(gui()->addBacking()), "AfterGUI");
}

TEST_F(GuiBuilderTest, ButtonsAndTickBoxes) {
    auto image = Image::create(40, 20);
    auto start = gui()->button(image, "Start");
    ASSERT_TRUE(start->button);
    EXPECT_EQ(start->button->name, "Start");
    EXPECT_EQ(start->getImage(), image);
    auto ticked = Image::create(4, 4);
    auto tick = gui()->tickBox(image, ticked);
    ASSERT_TRUE(tick->button);
    EXPECT_TRUE(tick->button->toggling);
    EXPECT_EQ(tick->button->displayDown, ticked);
    EXPECT_EQ(tick->button->displayNormal, image);
}

TEST_F(GuiBuilderTest, AnInputBoxSitsInsideItsBackingByTheMargin) {
    auto backing = gui()->inputBox(Image::create(300, 60));
    ASSERT_TRUE(backing->children);
    auto box = std::dynamic_pointer_cast<qor::templates::InputBox>(backing->children->front());
    ASSERT_TRUE(box);
    // A margin of 16 on each side: 300 - 32 = 268 and 60 - 32 = 28. The offsets are minus half of
    // that, -134 and -14, which centres the box on its backing.
    EXPECT_EQ(box->creationWidth, 268);
    EXPECT_EQ(box->creationHeight, 28);
    EXPECT_EQ(box->childOffsetX, -134);
    EXPECT_EQ(box->childOffsetY, -14);
    EXPECT_EQ(box->maxChars, 40);
    EXPECT_EQ(box->textSize, 18);
    EXPECT_EQ(static_cast<std::uint32_t>(box->textColor), 0xffcbcbcbu);
    EXPECT_EQ(box->initialText, "");

    auto second = qor::templates::InputBox::create();
    backing->addChild(second);
    backing->getGUIHelper()->setInputText("Rook");
    EXPECT_EQ(box->getText(), "Rook");
    // The text goes to both input boxes under the backing, not just the first.
    EXPECT_EQ(second->getText(), "Rook");
}

TEST_F(GuiBuilderTest, TheBackingCoversTheWindow) {
    auto backing = gui()->addBacking();
    EXPECT_EQ(backing->getImage()->getWidth(), 32);
    EXPECT_EQ(backing->getImage()->native->getPixel32(5, 5), 0xff000000u);
    // The picture is only 32 by 32 and is stretched to 1060 by 700. Its pixels are fully opaque
    // black, and the see-through effect comes from the entity's alpha of 0.8.
    EXPECT_EQ(backing->scaleX, 1060 / 32.0);
    EXPECT_EQ(backing->scaleY, 700 / 32.0);
    EXPECT_EQ(backing->alpha, 0.8);
    EXPECT_EQ(backing->handleX, -1);
    EXPECT_EQ(backing->handleY, -1);
    EXPECT_EQ(backing->position->x, 0);  // a child without an offset stays where it was made
}

TEST_F(GuiBuilderTest, LayoutsAreBuiltAndAttachedAroundTheEntity) {
    EXPECT_TRUE(gui()->wrapWithLayouts({}).empty());
    auto empty = gui()->vert({});
    EXPECT_EQ(empty->getWidth(), 0);
    // Each member adds its height and a gap of 8, and one gap is taken off at the end; with no
    // members just that -8 remains.
    EXPECT_EQ(empty->getHeight(), -8);

    auto a = gui()->img(Image::create(40, 20));
    auto b = gui()->img(Image::create(60, 10));
    auto boxes = gui()->pad({a, b}, 100, 40);
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box->getWidth(), 100);
        // Half the box's width of 100, so the element sits in the middle.
        EXPECT_EQ((*box->children)[0]->x, 50);
    }

    // The worked column: a (40 by 20) over b (60 by 10), 8 apart, centred on the entity
    // plus the offset. Members that are neither entities nor layouts are left out.
    auto column = gui()->vert({a, b, qor::tools::Point::create(1, 2)});
    // 20 + 8 + 10; the point adds neither height nor gap.
    EXPECT_EQ(column->getHeight(), 38);
    gui()->attachLayout(column, 10, -20);
    ASSERT_EQ(childCount(), 2u);
    EXPECT_EQ(a->childOffsetX, 10);
    // The column starts at -20 - 38 / 2 = -39. The middle of a is 10 below that, at -29, and the
    // middle of b is 20 + 8 + 5 below, at -6. Added to the panel's y of 300 they give 271 and 294.
    EXPECT_EQ(a->childOffsetY, -29);
    EXPECT_EQ(b->childOffsetY, -6);
    EXPECT_EQ(a->position->x, 490);
    EXPECT_EQ(a->position->y, 271);
    EXPECT_EQ(b->position->y, 294);
}

TEST_F(GuiBuilderTest, OneTransitionCarriesTheFadeAndTheSlide) {
    EXPECT_TRUE(panel->plugins.empty());
    // The first call creates the plugin; the fade calls below must find and fill this same one, or
    // the settings would be spread over several transitions.
    auto t = gui()->getTransition();
    EXPECT_EQ(panel->plugins.size(), 1u);
    gui()->fadeIn(2, 0.1, 4);
    gui()->fadeSlide(-30, 0);
    gui()->fadeInDelay(3);
    EXPECT_EQ(panel->plugins.size(), 1u);
    EXPECT_DOUBLE_EQ(t->fadingSpeed, 0.2);
    EXPECT_EQ(t->fadingOffset, 2);
    EXPECT_EQ(t->maxOffset, 4);
    EXPECT_EQ(t->fadingDirection, 1);
    EXPECT_TRUE(t->fadingSlide);
    EXPECT_TRUE(t->slide_reverse);
    EXPECT_EQ(t->slide_dx, -30);
    EXPECT_EQ(t->delay, 3);

    auto label = gui()->child();
    // The label is attached first, because fadeAlpha sets the alpha of the children the panel has
    // at that moment.
    panel->addChild(label, 0, 0);
    gui()->fadeAlpha();
    EXPECT_TRUE(t->fadingAlpha);
    EXPECT_EQ(label->alpha, 0);
    gui()->fadeOut(false);
    // Fading out starts from fully shown, 1, and runs down; the false keeps the entity from being
    // removed at the end.
    EXPECT_EQ(t->fading, 1);
    EXPECT_EQ(t->fadingDirection, -1);
    EXPECT_FALSE(t->fadingKill);
}
