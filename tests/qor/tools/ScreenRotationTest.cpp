/*
 * Checks that ScreenRotation's shared values stay 0 through update, change only when set by field
 * name, and return to 0 on reset.
 */
#include <gtest/gtest.h>

#include "qor/tools/ScreenRotation.h"

using qor::tools::ScreenRotation;

TEST(ScreenRotation, StaysAtZeroUnlessWrittenByName) {
    auto state = core::Registry::make("qor.tools.ScreenRotation");
    ASSERT_TRUE(state);
    ScreenRotation::update();
    for (const char* name : {"r", "rotateProgress", "displayRotation"}) EXPECT_EQ(core::getField(*state, name), core::Dynamic(0));
    EXPECT_TRUE(core::setField(*state, "rotateProgress", core::Dynamic(0.5)));
    // Writing through an instance changes the static member, so the value outlives that instance
    // until reset.
    EXPECT_EQ(ScreenRotation::rotateProgress, 0.5);
    EXPECT_EQ(ScreenRotation::r, 0);
    ScreenRotation::reset();
    EXPECT_EQ(core::getField(*state, "rotateProgress"), core::Dynamic(0));
}
