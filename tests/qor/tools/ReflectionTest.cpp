/*
 * Checks that Reflection::copy makes new instances from the saved fields alone, and gives null for
 * whatever is not an object.
 */
#include <gtest/gtest.h>

#include "../json/SavedClasses.h"
#include "qor/tools/Reflection.h"

using core::Dynamic;
using qor::tools::Reflection;

TEST(Reflection, CopiesOnlyObjectsAndOnlyTheirSavedFields) {
    EXPECT_TRUE(Reflection::copy(Dynamic()).isNull());
    EXPECT_TRUE(Reflection::copy(Dynamic(3)).isNull());
    Dynamic list = Dynamic::newArray();
    list.push(1);
    EXPECT_TRUE(Reflection::copy(list).isNull());

    auto source = std::make_shared<savedtest::Crate>();
    source->weight = 0.98765;
    source->secret = "source only";
    source->where = qor::tools::Point::create(1, 2);
    auto copy = Reflection::copyAs(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, source);
    // Saved numbers are cut after three decimals, not rounded: 0.98765 would round to 0.988.
    EXPECT_EQ(copy->weight, 0.987);
    EXPECT_EQ(copy->secret, "kept");  // not listed: the constructor's value

    copy->where->x = 99;  // nested listed objects are new instances
    EXPECT_EQ(source->where->x, 1);

    // Both calls give null even for a real object and for text.
    EXPECT_TRUE(Reflection::encode(Dynamic(source)).isNull());
    EXPECT_TRUE(Reflection::decode(Dynamic("json/{}")).isNull());
}
