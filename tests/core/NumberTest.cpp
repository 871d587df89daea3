/*
 * Pins down number formatting, 32-bit conversion and number parsing on edge values, then the
 * repeatability and scripting of the random source. The random source is static, so its seed and
 * script are shared by whatever draws from it in the same program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Number.h"
#include "core/PlainRandom.h"

TEST(Number, TextInTenDigitGeneralForm) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {3, "3"}, {-1.5, "-1.5"}, {1.0 / 3.0, "0.3333333333"}, {0.00001, "1e-05"},
        {15000000000.0, "1.5e+10"}, {0.0001, "0.0001"}, {1234567890, "1234567890"},
        {std::nan(""), "NaN"}, {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::numberToText(c.value), c.text);
}

// The fraction is dropped first, then the value is taken modulo 2^32 into the signed range: 2^31
// becomes the smallest int. 1e300 is a multiple of 2^32 and so gives 0, as NaN does.
TEST(Number, ToInt32TruncatesAndWraps) {
    EXPECT_EQ(core::toInt32(2.9), 2);
    EXPECT_EQ(core::toInt32(-2.9), -2);
    EXPECT_EQ(core::toInt32(4294967296.0 + 5), 5);
    EXPECT_EQ(core::toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(core::toInt32(std::nan("")), 0);
    EXPECT_EQ(core::toInt32(1e300), 0);
}

// An exponent mark without digits is left out, so "7e" reads as 7.
TEST(Number, LeadingNumberOfText) {
    EXPECT_DOUBLE_EQ(core::parseLeadingNumber("  -12.5e1xyz"), -125);
    EXPECT_DOUBLE_EQ(core::parseLeadingNumber("7e"), 7);
    EXPECT_DOUBLE_EQ(core::parseLeadingNumber("x7"), 0);
    EXPECT_DOUBLE_EQ(core::parseLeadingNumber(""), 0);
    EXPECT_DOUBLE_EQ(core::parseLeadingNumber("."), 0);
}

TEST(PlainRandom, SeededRunsRepeatAndStayInRange) {
    core::PlainRandom::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(core::PlainRandom::next());
    core::PlainRandom::seed(42);
    for (int i = 0; i < 1000; ++i) {
        double d = core::PlainRandom::next();
        EXPECT_EQ(d, first[i]);
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 1.0);
        EXPECT_EQ(d * 32767.0, std::round(d * 32767.0));  // 32768 equal steps
    }
}

TEST(PlainRandom, ScriptedDrawsComeFirst) {
    core::PlainRandom::script({1.0, 0.0, 0.5});
    EXPECT_EQ(core::PlainRandom::next(), 1.0);
    EXPECT_EQ(core::PlainRandom::next(), 0.0);
    EXPECT_EQ(core::PlainRandom::next(), 0.5);
    // Puts the shared source back, so that the script does not reach later tests.
    core::PlainRandom::reset();
}
