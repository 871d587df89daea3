/*
 * Checks text splitting, JSON string quoting and UTF-8 encoding against exact expected bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"

// An empty text gives one empty piece with a real separator, but none with an empty separator,
// which cuts between characters.
TEST(Text, SplitKeepsEmptyPiecesAndTheLastOne) {
    using Pieces = std::vector<std::string_view>;
    struct Case {
        std::string_view text, separator;
        Pieces pieces;
    } cases[] = {
        {"a,b", ",", {"a", "b"}},        {"a,,b", ",", {"a", "", "b"}}, {"a,", ",", {"a", ""}},
        {"", ",", {""}},                 {"abc", ",", {"abc"}},        {"a::b::", "::", {"a", "b", ""}},
        {"ab", "", {"a", "b"}},          {"", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::split(c.text, c.separator), c.pieces) << c.text << " at " << c.separator;
}

TEST(Text, JsonStringsEscapeQuotesAndControlsOnly) {
    std::string out;
    // The explicit length of 13 keeps the final zero byte, which a plain C string would lose.
    core::appendJsonString(out, std::string("a\"b\\c\n\r\t\x01\x1f\xc3\xa9\0", 13));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\r\\t\\u0001\\u001F\xc3\xa9\\u0000\"");
    std::string utf8;
    // The codes cover encodings of one, two, three and four bytes, up to the highest code point.
    for (unsigned code : {0x41u, 0xE9u, 0x20ACu, 0x1F600u, 0x10FFFFu}) core::appendUtf8(utf8, code);
    EXPECT_EQ(utf8, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf");
}
