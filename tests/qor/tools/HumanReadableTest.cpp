/*
 * Checks the text helpers that turn numbers, tick counts and strings into display text and break
 * long text into lines. One line breaker adds up a weight per character against a budget; the
 * other measures pixel widths with the current bitmap font and caches each measurement under its
 * text and size. The pixel tests therefore register a font of known widths first and reset the
 * engine afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qor/Engine.h"
#include "qor/font/BitmapFont.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"

using H = qor::tools::HumanReadable;
using Lines = std::vector<std::string>;

// Four is the one subtractive form: 9 is written as V plus IV, 19 as X, V and IV, and 40 as four
// X. Zero and negative numbers give an empty text.
TEST(HumanReadable, RomanNumeralsKnowOnlyIV) {
    const std::pair<int, const char*> cases[] = {{4, "IV"},   {7, "VII"}, {8, "VIII"}, {9, "VIV"}, {14, "XIV"},
                                                 {40, "XXXX"}, {0, ""},   {-3, ""},    {1, "I"},   {19, "XVIV"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(H::romanNumeral(n), text) << n;
}

TEST(HumanReadable, IntegersGroupAndPadWithTheSignFirst) {
    // INT_MIN is listed because its absolute value does not fit an int: negating it before the
    // digits are grouped would overflow.
    const std::pair<int, const char*> grouped[] = {
        {0, "0"},          {999, "999"},           {1000, "1,000"},     {1234567, "1,234,567"},
        {-1, "-1"},        {-999, "-999"},         {-1000, "-1,000"},   {-1234567, "-1,234,567"},
        {-123456, "-123,456"}, {INT_MIN, "-2,147,483,648"}, {INT_MAX, "2,147,483,647"}};
    for (const auto& [n, text] : grouped) EXPECT_EQ(H::formatInteger(n), text) << n;
    EXPECT_EQ(H::formatMoney(1234567), "$1,234,567");
    EXPECT_EQ(H::formatMoney(-50), "$-50");

    struct Pad { int n, digits; const char* text; };
    // The digit count is a minimum width that includes the minus sign, so -7 at 4 becomes -007.
    // Longer numbers are not cut.
    const Pad padded[] = {{42, 5, "00042"}, {123456, 3, "123456"}, {-7, 4, "-007"}, {-7, 1, "-7"},
                          {0, 8, "00000000"}, {5, 0, "5"}};
    for (const auto& c : padded) EXPECT_EQ(H::padInteger(c.n, c.digits), c.text) << c.n;
}

TEST(HumanReadable, FloatsAreCutNotRounded) {
    EXPECT_EQ(H::truncateFloat(3.14159), "3.14");
    EXPECT_EQ(H::truncateFloat(3.14159, 1), "3.1");
    // Rounding would give 3 here. Trailing zeros are not written either, which is why 150 cents
    // below read 1.5.
    EXPECT_EQ(H::truncateFloat(2.999, 2), "2.99");
    EXPECT_EQ(H::truncateFloat(3), "3");
    EXPECT_EQ(H::truncateFloat(-0.5), "-0.5");
    EXPECT_EQ(H::truncateFloat(3.7, 0), "3");
    EXPECT_EQ(H::centsToMoney(12345), "123.45");
    EXPECT_EQ(H::centsToMoney(150), "1.5");
    EXPECT_EQ(H::centsToMoney(100), "1");
}

TEST(HumanReadable, TickCountsAsTimes) {
    // A second is 100 ticks and parts of it are cut: 999 ticks are 9.99 seconds and read 0:09.
    // Minutes do not carry into hours, and negative counts read as zero.
    const std::pair<int, const char*> seconds[] = {{0, "0:00"},    {999, "0:09"},   {6000, "1:00"},
                                                   {6100, "1:01"}, {360000, "60:00"}, {-50, "0:00"}};
    for (const auto& [t, text] : seconds) EXPECT_EQ(H::timeSecondsFromTicks(t), text) << t;
    // The last two digits are hundredths. The minutes field appears only above 6000 ticks: 6000
    // still reads as sixty seconds, 60:00, while 6001 reads 1:00:01.
    const std::pair<int, const char*> precise[] = {{1205, "12:05"}, {6550, "1:05:50"}, {6000, "60:00"},
                                                   {6001, "1:00:01"}, {5, "00:05"}, {-1, "00:00"}};
    for (const auto& [t, text] : precise) EXPECT_EQ(H::timeFromTicks(t), text) << t;
}

TEST(HumanReadable, CaseAndSentences) {
    EXPECT_EQ(H::firstUpper("abc"), "Abc");
    EXPECT_EQ(H::firstUpper(""), "");
    EXPECT_EQ(H::upperAfterSpace("hello  big wORLD"), "Hello  Big WORLD");
    EXPECT_EQ(H::upperAfterSpace("é x"), "é X");  // only ASCII letters change

    EXPECT_EQ(H::combineSentences({"a", "b", "c"}), "A, b and c.");
    EXPECT_EQ(H::combineSentences({"a", "b"}), "A and b.");
    EXPECT_EQ(H::combineSentences({"a"}), "A.");
    EXPECT_EQ(H::combineSentences({}), "");
    EXPECT_EQ(H::combineSentences({"", ""}), "");
    // Empty entries are dropped before the commas and the "and" are placed, so this joins three
    // parts, not four.
    EXPECT_EQ(H::combineSentences({"fast", "", "armoured", "cheap"}), "Fast, armoured and cheap.");
    EXPECT_EQ(H::combineSentences({"a", "b"}, false), "A and b");
}

TEST(HumanReadable, DigitsInIdentifiers) {
    EXPECT_EQ(H::stripInteger("ship3b"), "shipb");
    // The digits are joined across the letters between them: 3 and 12 give 312. A value too large
    // for an int ends at INT_MAX.
    EXPECT_EQ(H::parseInteger("ship3b12"), 312);
    EXPECT_EQ(H::parseInteger("none"), 0);
    EXPECT_EQ(H::parseInteger("99999999999"), INT_MAX);
}

TEST(HumanReadable, SplitIntoLinesByCharacterBudget) {
    EXPECT_EQ(H::wordWeight("aB1"), 3 + 4 + 4);
    // Budget 30: "abc abc " weighs 26, a third word would make 35.
    EXPECT_EQ(H::splitIntoLines("abc abc abc abc", " ", 10), (Lines{"abc abc ", "abc abc"}));
    // The mark <n> forces a break, and the line it ends keeps a trailing separator. At the end of
    // the text it leaves an empty last line.
    EXPECT_EQ(H::splitIntoLines("one<n>two", " ", 40), (Lines{"one ", "two"}));
    EXPECT_EQ(H::splitIntoLines("one<n>", " ", 40), (Lines{"one ", ""}));
    EXPECT_EQ(H::splitIntoLines("a  b", " ", 40), (Lines{"a  b"}));  // empty words stay
    // The budget is 3 per character asked for, here 6. A word heavier than that is kept whole,
    // with no empty line before it.
    EXPECT_EQ(H::splitIntoLines("averyveryverylongword x", " ", 2), (Lines{"averyveryverylongword ", "x"}));
    // A fixed count pre-fills the list and stops wrapping once reached.
    EXPECT_EQ(H::splitIntoLines("abc abc abc abc abc abc", " ", 4, 2), (Lines{"abc ", "abc ", "abc abc abc abc", ""}));
    // A fixed count of 0 is reached at once, so nothing wraps although the budget is only 3.
    EXPECT_EQ(H::splitIntoLines("abc abc abc", " ", 1, 0), (Lines{"abc abc abc"}));
    EXPECT_EQ(H::splitIntoLines("a,b", ",", 40), (Lines{"a,b"}));
}

namespace {

// A registered font in which every letter and the space advance 10 pixels at a size of
// 64, with a size offset of 4: text asked for at 68 measures 10 per character.
class PixelLines : public ::testing::Test {
protected:
    void SetUp() override {
        std::string table = "info size=64\nchar id=32 xadvance=10\n";
        for (char c = 'a'; c <= 'z'; ++c) table += "char id=" + std::to_string(int(c)) + " width=8 height=8 xadvance=10\n";
        auto font = qor::font::BitmapFont::create();
        font->parse(table);
        font->fontSizeOffset = 4;
        qor::font::BitmapFont::fonts["even"] = font;
        qor::tools::ImageManager::curFont = "even";
    }
    // The font table and the current font name are statics that outlive the fixture, hence a reset
    // after each test.
    void TearDown() override { qor::Engine::reset(); }
};

}  // namespace

TEST_F(PixelLines, WrapAtNinetyFivePercentOfTheWidth) {
    // 95 of 100: "aaa bbb " is 80 wide, with "ccc" it would be 110.
    EXPECT_EQ(H::splitIntoPixelLines("aaa bbb ccc", " ", 100, 68), (Lines{"aaa bbb ", "ccc"}));
    EXPECT_EQ(H::splitIntoPixelLines("aaa  bbb", " ", 1000, 68), (Lines{"aaa bbb"}));  // empty words dropped
    EXPECT_EQ(H::splitIntoPixelLines("aaa<n>bbb", " ", 1000, 68), (Lines{"aaa ", "bbb"}));
    EXPECT_EQ(H::splitIntoPixelLines("", " ", 100, 68), (Lines{""}));
    // The limit is 47.5 pixels and the first word alone takes 110; it still is not split.
    EXPECT_EQ(H::splitIntoPixelLines("toolongword x", " ", 50, 68), (Lines{"toolongword ", "x"}));
}

TEST_F(PixelLines, MeasuresOncePerTextAndSize) {
    EXPECT_EQ(H::wordPixelWeight("abc", 64), 30);
    EXPECT_EQ(H::sizeCache().count("abc_64"), 1u);
    qor::tools::ImageManager::curFont = "unknown";  // the cache does not know fonts
    qor::font::BitmapFont::fonts.clear();
    // No font is left, so the 30 comes from the entry abc_64. The new text abcd has to be measured
    // and gets 0.
    EXPECT_EQ(H::wordPixelWeight("abc", 64), 30);
    EXPECT_EQ(H::wordPixelWeight("abcd", 64), 0);  // no font at all: no width, no crash
    // Without a font the words measure 0, so even the limit of 9.5 pixels is not passed.
    EXPECT_EQ(H::splitIntoPixelLines("aaa bbb ccc", " ", 10, 68), (Lines{"aaa bbb ccc"}));
}
