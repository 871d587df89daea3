/*
 * Checks where a SavingIndicator places itself and how long it shows the result of a save. The
 * sprite sheets are set up before it is created, and its layer and position are read after one
 * update.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "qor/game/EntityLayer.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/templates/SavingIndicator.h"

using qor::templates::SavingIndicator;

TEST(SavingIndicator, SitsTopRightAboveTheInterfaceAndShowsASaveWhenTold) {
    kernel_test::KernelWorld world;
    platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
    qor::resource::SpriteSheetCollection::createWith({"interface"});
    auto indicator = SavingIndicator::create();
    world.scene->update();
    EXPECT_EQ(indicator->layer.lock()->name, "AfterGUI");
    EXPECT_EQ(indicator->position->x, 800);
    EXPECT_EQ(indicator->position->y, 0);
    EXPECT_TRUE(indicator->getIsScreenCoordinates());
    // Handle values of 1 and -1 hold the image by its top right corner, so from x = 800 it extends
    // to the left.
    EXPECT_EQ(indicator->handleX, 1);
    EXPECT_EQ(indicator->handleY, -1);
    ASSERT_TRUE(indicator->ok);
    ASSERT_TRUE(indicator->failed);
    EXPECT_FALSE(indicator->getImage());

    // Passing false picks the failed image, which is up at once, without an update, and gone after
    // SHOW_TICKS updates.
    indicator->showSave(false);
    EXPECT_EQ(indicator->getImage(), indicator->failed);
    for (int i = 0; i < SavingIndicator::SHOW_TICKS; ++i) world.scene->update();
    EXPECT_FALSE(indicator->getImage());
}
