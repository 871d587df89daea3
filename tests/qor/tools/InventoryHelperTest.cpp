/*
 * Checks drag and drop between sets of inventory slots without a mouse: a test places an item's
 * entity, calls the drag-end handler and looks at where the item then belongs. A drop has to keep
 * several records in step: the item's currentSlot and set, the slot's occupiedBy, the helper's
 * entity list for each set and the caller's own item list. Ownership changes at once, while the
 * position follows over later updates.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "qor/flash/display/Image.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/InventoryHelper.h"

using qor::tools::InventoryHelper;
using qor::tools::Point;

namespace {

// Carries a name so that the order of a set can be compared as text. The 20 by 20 picture gives
// the item the size that the overlap figures rest on.
class Gem : public qor::tools::InventoryItem {
public:
    explicit Gem(std::string n) : name(std::move(n)), picture(qor::flash::display::Image::create(20, 20)) {}
    std::shared_ptr<qor::flash::display::Image> getImage() const override { return picture; }
    std::string name;
    std::shared_ptr<qor::flash::display::Image> picture;
};

// Slots are the 26-unit tick boxes of the interface sheet, 100 units apart on a row per set.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data directory has to be set before the sheet is read, and the sheet loaded before
        // addSet asks for its slot picture.
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        qor::resource::SpriteSheetCollection::createWith({"interface"});
        helper = InventoryHelper::create(world.scene);
    }
    void TearDown() override { helper->remove(); }

    // Returns the very list it hands to the helper, so a test sees the helper's changes to it.
    // With fewer names than slots, the last slots stay free.
    std::shared_ptr<InventoryHelper::Items> addSet(std::vector<std::string> names, int slotCount, double y) {
        auto items = std::make_shared<InventoryHelper::Items>();
        for (auto& n : names) items->push_back(std::make_shared<Gem>(n));
        std::vector<std::shared_ptr<Point>> positions;
        for (int i = 0; i < slotCount; ++i) positions.push_back(Point::create(100 + 100 * i, y));
        helper->addItemSet(items, "tickbox-empty.png", positions);
        return items;
    }
    static std::string names(const InventoryHelper::Items& items) {
        std::string out;
        // The unchecked cast holds because addSet puts only Gem objects into these lists.
        for (const auto& i : items) out += std::static_pointer_cast<Gem>(i)->name + " ";
        return out;
    }
    // Drops the item with its centre at (x, y), as the drag plugin does at the release.
    void dropAt(const InventoryHelper::EntityPtr& item, double x, double y) {
        item->position->x = x;
        item->position->y = y;
        helper->handleDragEnd(item);
    }
    InventoryHelper::EntityPtr slotOf(const InventoryHelper::EntityPtr& item) { return item->vars->get("currentSlot").as<qor::game::Entity>(); }

    kernel_test::KernelWorld world;
    std::shared_ptr<InventoryHelper> helper;
};

}  // namespace

TEST_F(InventoryTest, ItemsStartInTheFirstSlotsAndMoveIntoAFreeOne) {
    auto items = addSet({"ruby", "jade"}, 3, 100);
    const auto& slots = helper->slots[0];
    // Copied, not referenced: the drop reorders inventory[0], and a reference to its first entry
    // would then show another item.
    const auto ruby = helper->inventory[0][0];
    EXPECT_EQ(slots[0]->vars->get("occupiedBy").as<qor::game::Entity>(), ruby);
    EXPECT_TRUE(slots[2]->vars->get("occupiedBy").isNull());
    EXPECT_EQ(ruby->position->x, 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<qor::plugins::Draggable>(ruby->plugins.front()));

    dropAt(ruby, 305, 95);
    EXPECT_EQ(slotOf(ruby), slots[2]);
    EXPECT_TRUE(slots[0]->vars->get("occupiedBy").isNull());
    // The moved item's entry goes to the end of its list, even when it stays in the same set.
    EXPECT_EQ(names(*items), "jade ruby ");
    EXPECT_EQ(helper->inventory[0].back(), ruby);
}

TEST_F(InventoryTest, ADropOnAnotherSetsItemSwapsTheTwo) {
    auto bag = addSet({"ruby", "jade"}, 2, 100);
    auto chest = addSet({"opal"}, 2, 300);
    const auto ruby = helper->inventory[0][0];
    const auto opal = helper->inventory[1][0];
    const auto rubySlot = slotOf(ruby), opalSlot = slotOf(opal);
    dropAt(ruby, 100, 300);
    EXPECT_EQ(slotOf(ruby), opalSlot);
    EXPECT_EQ(slotOf(opal), rubySlot);
    // Opal is appended to the bag as ruby leaves it, so it does not take over ruby's place in the
    // order.
    EXPECT_EQ(names(*bag), "jade opal ");
    EXPECT_EQ(names(*chest), "ruby ");
    EXPECT_EQ(ruby->vars->get("set").asInt(), 1);
    EXPECT_EQ(opal->vars->get("set").asInt(), 0);
    helper->update();
    // An update moves an item at most 18 units toward its slot, here from 300 toward 100.
    EXPECT_EQ(opal->position->y, 300 - 18);  // gliding to its new slot
}

TEST_F(InventoryTest, ADropOverNoSlotChangesNothingAndTheItemGlidesBack) {
    auto items = addSet({"ruby", "jade"}, 2, 100);
    const auto ruby = helper->inventory[0][0];
    // The item is 54 units below its slot, three steps of 18, and touches none.
    dropAt(ruby, 100, 154);
    EXPECT_EQ(names(*items), "ruby jade ");
    helper->update();
    EXPECT_EQ(ruby->position->y, 136);
    helper->update();
    helper->update();
    // The steps were 136, 118 and 100; this further update shows that the item stays once it has
    // arrived.
    helper->update();
    EXPECT_EQ(ruby->position->y, 100);

    dropAt(ruby, 101, 100);  // back on its own slot: in place, entries moved to the end
    EXPECT_EQ(slotOf(ruby), helper->slots[0][0]);
    EXPECT_EQ(names(*items), "jade ruby ");
}

TEST_F(InventoryTest, TheNearestOverlappedSlotWinsAndEdgesDoNotTouch) {
    auto items = addSet({"ruby"}, 1, 100);
    auto near = addSet({}, 2, 130);  // slots at (100, 130) and (200, 130)
    const auto ruby = helper->inventory[0][0];
    // The distances are √500, about 22.4, to the first slot and √200, about 14.1, to the second.
    dropAt(ruby, 110, 120);  // overlaps both (100, 100) and (100, 130); the second is nearer
    EXPECT_EQ(slotOf(ruby), helper->slots[1][0]);
    EXPECT_EQ(names(*near), "ruby ");

    // 20-unit item and 26-unit slot: centres 23 apart share only an edge.
    const auto& slot = *helper->slots[0][0];
    // Half the two widths, 10 + 13, makes 23, and the overlap has to be real, not just a shared
    // edge.
    ruby->position->x = 100 + 23;
    ruby->position->y = 100;
    EXPECT_FALSE(helper->overlap(*ruby, slot));
    ruby->position->x = 100 + 22.9;
    EXPECT_TRUE(helper->overlap(*ruby, slot));
}

TEST_F(InventoryTest, ItemsBeyondTheLastSlotAreLeftOut) {
    auto items = addSet({"ruby", "jade", "opal"}, 2, 100);
    // Three gems get only two entities, one for each slot, while the helper still holds the
    // caller's list object itself.
    EXPECT_EQ(helper->inventory[0].size(), 2u);
    EXPECT_EQ(helper->sets[0], items);
}
