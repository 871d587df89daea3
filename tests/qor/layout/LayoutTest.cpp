/*
 * Checks the arithmetic of columns, rows and pads on entities whose images have known sizes.
 * compute() works out sizes and gives each child a centre point measured from the container's top
 * left corner; flatten() then turns those into entity positions around the container's own centre
 * and returns the entities. So compute() has to come first for a container.
 */
#include <gtest/gtest.h>

#include "qor/flash/display/Image.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/layout/LayoutHoriz.h"
#include "qor/layout/LayoutPad.h"
#include "qor/layout/LayoutVert.h"

using namespace qor::layout;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    Layout::Ptr sized(int w, int h) {
        auto e = world.entity();
        e->setImage(qor::flash::display::Image::create(w, h));
        return Layout::leaf(e);
    }
    template <class L> std::shared_ptr<L> make(Layout::List children, double padding = 8) {
        auto l = std::make_shared<L>();
        // A pad has its size set from outside, so the padding argument is ignored for it. The
        // compile-time test also means the class needs no such member.
        if constexpr (!std::is_same_v<L, LayoutPad>) l->padding = padding;
        l->children = std::make_shared<Layout::List>(std::move(children));
        return l;
    }
    kernel_test::KernelWorld world;
};

}  // namespace

TEST_F(LayoutTest, AColumnStacksAndCentres) {
    auto a = sized(40, 20), b = sized(60, 10);
    auto column = make<LayoutVert>({a, b});
    // The height is 20 + 8 + 10 = 38. The second child's centre is at 20 + 8 + 5 = 33, and
    // measured from the middle at 19 the two land at -9 and 14.
    column->compute();
    EXPECT_EQ(column->getWidth(), 60);
    EXPECT_EQ(column->getHeight(), 38);
    EXPECT_EQ(a->x, 30);
    EXPECT_EQ(a->y, 10);
    EXPECT_EQ(b->y, 33);
    const auto placed = column->flatten();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], a->entity);
    EXPECT_EQ(a->entity->position->x, 0);
    EXPECT_EQ(a->entity->position->y, -9);
    EXPECT_EQ(b->entity->position->x, 0);
    EXPECT_EQ(b->entity->position->y, 14);

    struct Align { int code; double ax; };
    // The narrow child is 40 wide in a column of 60: -1 puts its centre at 20, 1 at 60 - 20 = 40.
    // The unknown code 5 leaves x at 0.
    for (auto c : {Align{-1, 20}, Align{1, 40}, Align{5, 0}}) {
        auto left = sized(40, 20), wide = sized(60, 10);
        auto col = make<LayoutVert>({left, wide});
        col->align = c.code;
        col->compute();
        EXPECT_EQ(left->x, c.ax) << c.code;
        EXPECT_EQ(wide->y, 33) << c.code;  // stacking goes on whatever the code
    }
}

TEST_F(LayoutTest, ARowCentresEveryChildVertically) {
    auto a = sized(40, 20), b = sized(60, 10);
    auto row = make<LayoutHoriz>({a, b}, 4);
    // The width is 40 + 4 + 60 = 104 and the second centre 40 + 4 + 30 = 74.
    row->compute();
    EXPECT_EQ(row->getWidth(), 104);
    EXPECT_EQ(row->getHeight(), 20);
    EXPECT_EQ(a->x, 20);
    EXPECT_EQ(b->x, 74);
    EXPECT_EQ(a->y, 10);
    EXPECT_EQ(b->y, 10);
}

TEST_F(LayoutTest, EmptyAndSingleContainers) {
    auto column = make<LayoutVert>({});
    column->compute();
    EXPECT_EQ(column->getWidth(), 0);
    // Padding counts one less than the children, so none at all gives -8 and a single child gives
    // no padding.
    EXPECT_EQ(column->getHeight(), -8);
    auto row = make<LayoutHoriz>({});
    row->compute();
    EXPECT_EQ(row->getWidth(), -8);
    EXPECT_EQ(row->getHeight(), 0);
    EXPECT_EQ(row->greatestWidth({row, row}), 0);  // negative widths never win

    auto one = make<LayoutVert>({sized(30, 12)});
    one->compute();
    EXPECT_EQ(one->getWidth(), 30);
    EXPECT_EQ(one->getHeight(), 12);

    auto leaf = sized(3, 3);
    leaf->flatten(5, 7);
    EXPECT_EQ(leaf->entity->position->x, 5);
    EXPECT_EQ(leaf->entity->position->y, 7);
    EXPECT_TRUE(make<LayoutPad>({})->flatten().empty());
}

TEST_F(LayoutTest, APadPlacesItsChildByTheCodes) {
    struct Case { int ax, ay; double x, y; };
    // The child is 40 by 20 in a pad of 100 by 40, so code 1 gives 100 - 20 = 80 and 40 - 10 = 30.
    // Unlike in a column, code 5 acts here like 1.
    const Case cases[] = {{0, 0, 50, 20}, {-1, -1, 20, 10}, {1, 1, 80, 30}, {5, 0, 80, 20}};
    for (const auto& c : cases) {
        auto child = sized(40, 20);
        auto pad = make<LayoutPad>({child});
        pad->_width = 100;
        pad->_height = 40;
        pad->alignX = c.ax;
        pad->alignY = c.ay;
        pad->compute();
        EXPECT_EQ(child->x, c.x) << c.ax << "," << c.ay;
        EXPECT_EQ(child->y, c.y) << c.ax << "," << c.ay;
        EXPECT_EQ(pad->getWidth(), 100);
    }
}
