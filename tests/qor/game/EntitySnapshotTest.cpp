/*
 * Checks that a snapshot records entities with the box around them, and can rebuild them around a
 * parent, in their old places or blended with a second snapshot. It also sends one through JSON,
 * after which images and box are missing but rebuilding must still work.
 */
#include <gtest/gtest.h>

#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/json/JSON.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/tools/EntitySnapshot.h"

using qor::game::Entity;
using qor::tools::EntitySnapshot;

namespace {

class SnapshotTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    // Builds an entity centred on x, y with a w by h image and the same scale on both axes.
    std::shared_ptr<Entity> placed(double x, double y, int w, int h, double scale) {
        auto e = Entity::create();
        e->position->setValues(x, y);
        e->setImage(qor::flash::display::Image::create(w, h));
        e->scaleX = e->scaleY = scale;
        return e;
    }
};

TEST_F(SnapshotTest, RecordsEachEntityAndTheGroupsBox) {
    auto snapshot = EntitySnapshot::create();
    snapshot->add(*placed(100, 50, 20, 10, 2));
    // The box uses scaled sizes around the centre: 20 * 2 / 2 = 20 either side of 100, and 10 * 2
    // / 2 = 10 above and below 50.
    EXPECT_EQ(snapshot->left, 80);
    EXPECT_EQ(snapshot->right, 120);
    EXPECT_EQ(snapshot->top, 40);
    EXPECT_EQ(snapshot->bottom, 60);
    // Spans only 98 to 102 and 48 to 52, inside the box, which must not shrink to it.
    snapshot->add(*placed(100, 50, 4, 4, 1));
    EXPECT_EQ(snapshot->left, 80);
    EXPECT_EQ(snapshot->bottom, 60);
    // An entity without an image still gets an entry, null with an empty name.
    snapshot->add(*Entity::create());
    EXPECT_EQ(snapshot->image.back(), nullptr);
    EXPECT_EQ(snapshot->imageNames.back(), "");
}

TEST_F(SnapshotTest, RebuildsAroundAParentScaledToAWidth) {
    auto snapshot = EntitySnapshot::create();
    snapshot->add(*placed(100, 50, 20, 10, 2));
    auto parent = Entity::create();
    parent->position->setValues(300, 300);
    // The box is 40 wide, so a width of 80 doubles everything: scale 2 becomes 4. A lone entity
    // sits at the box's centre, hence the zero offsets.
    const auto made = snapshot->recreate(*parent, 80);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->childOffsetX, 0);
    EXPECT_EQ(made[0]->childOffsetY, 0);
    EXPECT_EQ(made[0]->scaleX, 4);
    EXPECT_EQ(made[0]->position->x, 300);
    EXPECT_EQ(made[0]->getImage(), snapshot->image[0]);
}

TEST_F(SnapshotTest, RebuildsInPlaceBlendedWithAnotherSnapshot) {
    auto mine = EntitySnapshot::create(), theirs = EntitySnapshot::create();
    mine->add(*placed(100, 50, 20, 10, 1));
    theirs->add(*placed(200, 150, 20, 10, 3));
    const auto same = mine->recreateGlobally();
    EXPECT_TRUE(same[0]->position->equals(qor::tools::Point(100, 50)));
    // Halfway between the two: x from 100 and 200 gives 150, y from 50 and 150 gives 100, scale
    // from 1 and 3 gives 2.
    const auto blended = mine->recreateGlobally(theirs, 0.5);
    EXPECT_TRUE(blended[0]->position->equals(qor::tools::Point(150, 100)));
    EXPECT_EQ(blended[0]->scaleX, 2);
    mine->add(*placed(10, 10, 2, 2, 1));  // the other snapshot is shorter now
    const auto longer = mine->recreateGlobally(theirs, 0.5);
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_TRUE(longer[1]->position->equals(qor::tools::Point(10, 10))) << "missing entries: this snapshot's own";
}

TEST_F(SnapshotTest, ASavedSnapshotComesBackByItsFieldsAndRebuildsSafely) {
    auto snapshot = EntitySnapshot::create();
    snapshot->add(*placed(100, 50, 20, 10, 2));
    const auto text = qor::json::JSON::encode(core::Dynamic(std::static_pointer_cast<core::Object>(snapshot)));
    const auto restored = qor::json::JSON::decode(text).as<EntitySnapshot>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->x, snapshot->x);
    // Images and box edges don't survive the trip, so the restored box has no width.
    EXPECT_TRUE(restored->image.empty());
    EXPECT_EQ(restored->right, 0);
    auto parent = Entity::create();
    const auto made = restored->recreate(*parent, 80);  // a box of no width: no division by zero
    ASSERT_EQ(made.size(), 1u);
    // With no width to fit to, the recorded scale of 2 is kept.
    EXPECT_EQ(made[0]->scaleX, 2);
    EXPECT_EQ(made[0]->getImage(), nullptr);
    EXPECT_EQ(restored->recreateGlobally()[0]->getImage(), nullptr) << "found by name, and no sheet holds it";
}

}  // namespace
