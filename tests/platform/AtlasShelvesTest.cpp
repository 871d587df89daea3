// Pictures placed in the moving batches' atlas never overlap one another nor leave it, a box
// it cannot hold is refused, and a cleared atlas takes boxes from its top left again.

#include "platform/AtlasShelves.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using platform::AtlasShelves;

namespace {

struct Box {
    int x, y, width, height;
    bool overlaps(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

}  // namespace

TEST(AtlasShelvesTest, BoxesOfMixedSizesFillTheAtlasWithoutOverlappingUntilItIsFull) {
    AtlasShelves shelves(512, 256);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(8, 120);
    std::vector<Box> placed;
    int refusedInARow = 0;
    while (refusedInARow < 50) {
        Box box{0, 0, side(random), side(random)};
        if (!shelves.place(box.width, box.height, box.x, box.y)) {
            ++refusedInARow;
            continue;
        }
        refusedInARow = 0;
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.x + box.width, 512);
        ASSERT_LE(box.y + box.height, 256);
        for (const auto& other : placed) ASSERT_FALSE(box.overlaps(other));
        placed.push_back(box);
    }
    // Full, most of its area is in use.
    double area = 0;
    for (const auto& box : placed) area += static_cast<double>(box.width) * box.height;
    EXPECT_GT(area, 0.5 * 512 * 256);

    shelves.clear();
    int x = -1, y = -1;
    ASSERT_TRUE(shelves.place(100, 100, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(AtlasShelvesTest, ABoxLargerThanTheAtlasOrEmptyIsRefusedAndTheLastRowTakesWhatIsLeft) {
    AtlasShelves shelves(256, 130);
    int x = 0, y = 0;
    EXPECT_FALSE(shelves.place(257, 10, x, y));
    EXPECT_FALSE(shelves.place(10, 131, x, y));
    EXPECT_FALSE(shelves.place(0, 10, x, y));
    ASSERT_TRUE(shelves.place(256, 120, x, y));
    // Two rows of pixels are left below the first row, made in steps of 16.
    ASSERT_TRUE(shelves.place(10, 2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 128);
    EXPECT_FALSE(shelves.place(10, 3, x, y));
}
