/*
 * Tests a stack of screens, each pushed as a builder function that returns a nested list of
 * entities. A push runs the builder and flattens its result into the elements of the top screen,
 * where buttons are then found by name. A covered screen is emptied, and its builder runs again
 * when a pop uncovers it, so entity pointers taken before the cover no longer belong to the stack.
 */
#include <gtest/gtest.h>

#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/layout/LayoutVert.h"
#include "qor/plugins/EntityButton.h"
#include "qor/tools/GUILayer.h"

using core::Dynamic;
using qor::tools::GUILayer;

namespace {

class GUILayerTest : public ::testing::Test {
protected:
    std::shared_ptr<qor::game::Entity> button(const std::string& name) {
        auto e = world.entity();
        e->setImage(qor::flash::display::Image::create(10, 10));
        e->getHelper()->setupButton(name);
        return e;
    }
    static Dynamic list(std::initializer_list<Dynamic> members) {
        auto d = Dynamic::newArray();
        for (const auto& m : members) d.push(m);
        return d;
    }
    kernel_test::KernelWorld world;
    GUILayer stack;
};

}  // namespace

TEST_F(GUILayerTest, ScreensAreFlattenedToTheirEntities) {
    auto a = button("a"), b = button("b"), c = world.entity();
    // Nested lists are walked depth first, which gives a, b, c; the number 5 and the LayoutVert
    // leave no entry in elements.
    stack.push([&] { return list({a, list({b, list({c})}), 5, Dynamic(std::make_shared<qor::layout::LayoutVert>())}); });
    ASSERT_EQ(stack.children.size(), 1u);
    EXPECT_EQ(*stack.children[0]->elements, (std::vector<std::shared_ptr<qor::game::Entity>>{a, b, c}));
    EXPECT_EQ(stack.getButton("b"), b);
    EXPECT_FALSE(stack.getButton("nothing"));
    EXPECT_FALSE(stack.buttonHit("nothing"));
}

TEST_F(GUILayerTest, PushSetsTheScreenBelowAsideAndPopBuildsItAgain) {
    int built = 0;
    std::shared_ptr<qor::game::Entity> lower;
    stack.push([&] {
        ++built;
        lower = button("ok");
        return list({lower});
    });
    auto first = lower;
    stack.push([&] { return list({button("save")}); });
    EXPECT_FALSE(first->button->enabled);
    EXPECT_TRUE(stack.children[0]->elements->empty());
    EXPECT_FALSE(stack.getButton("ok"));  // covered screens keep no elements
    EXPECT_TRUE(first->button->removeWhenDone);

    // With true as the second argument the save screen is replaced, so the count stays at 2 and a
    // single pop reaches the first screen.
    stack.push([&] { return list({button("load")}); }, true);
    EXPECT_EQ(stack.children.size(), 2u);
    EXPECT_TRUE(stack.getButton("load"));

    stack.pop();
    // One build came from the push and one from the pop; the builder reassigns lower, which now
    // points to the new button.
    EXPECT_EQ(built, 2);
    ASSERT_EQ(stack.children.size(), 1u);
    EXPECT_EQ(stack.getButton("ok"), lower);
    EXPECT_TRUE(lower->button->enabled);

    stack.pop();
    EXPECT_TRUE(stack.children.empty());
    EXPECT_EQ(built, 2);
    stack.pop();  // nothing on an empty stack
}

TEST_F(GUILayerTest, ElementsWithoutAButtonAreSkipped) {
    auto plain = world.entity();
    auto ok = button("ok");
    stack.push([&] { return list({plain, ok}); });
    EXPECT_EQ(stack.getButton("ok"), ok);
    EXPECT_FALSE(stack.buttonHit("ok"));
    stack.push([] { return Dynamic(); });
    stack.pop();
    auto screen = stack.children[0];
    screen->elements->clear();
    // Holding the old list keeps its address in use, so the comparison below proves that a new
    // list was made even though the old one was already empty.
    auto before = screen->elements;
    screen->destroyElements();
    EXPECT_TRUE(screen->elements->empty());
    EXPECT_NE(screen->elements, before);
}
