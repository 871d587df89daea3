/*
 * Checks Base64 coding in both directions, on strings and on byte arrays, and the pair that
 * compresses text before encoding it. Round trips cover the ordinary cases, while fixed texts pin
 * down the alphabet and the padding. Input that cannot be decompressed gives an empty string.
 */
#include <gtest/gtest.h>

#include "qor/tools/Base64.h"

using qor::tools::Base64;

TEST(Base64, EncodesWithTheUrlSafeAlphabetAndPadding) {
    struct Case { std::string bytes; const char* text; };
    const Case cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abcd", "YWJjZA=="},
        {"\xfb\xff", "-_8="},  // "+/8=" in the common alphabet
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, DecodingItsOwnOutputGivesEveryByteBack) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // 37 leaves a remainder of 1 when divided by 3, so the lengths 0, 37, 74 and so on up to 222
    // pass through the three padding cases in turn.
    for (std::size_t n = 0; n <= bytes.size(); n += 37) {
        auto data = Base64::decodeToByteArray(Base64::encode(bytes.substr(0, n)));
        EXPECT_EQ(data->position(), 0u);
        EXPECT_EQ(data->toString(), bytes.substr(0, n)) << n;
    }
}

TEST(Base64, EncodingRewindsTheArrayAndEndsAtItsEnd) {
    auto data = platform::ByteArray::fromString("abcdef");
    // The starting position must not matter: all six bytes are encoded, not just "ef".
    data->setPosition(4);
    EXPECT_EQ(Base64::encodeByteArray(*data), "YWJjZGVm");
    EXPECT_EQ(data->position(), 6u);
}

TEST(Base64, CompressedText) {
    // Even an empty text has a compressed form with some bytes in it, and that form must lead back
    // to "".
    std::string empty = Base64::compress("");
    EXPECT_FALSE(empty.empty());
    EXPECT_EQ(Base64::decompress(empty), "");
    for (const std::string& text : std::vector<std::string>{"a", "json text {\"a\":1}", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac", std::string(5000, 'z')})
        EXPECT_EQ(Base64::decompress(Base64::compress(text)), text);
    // "YWJjZGVm" is valid Base64 for "abcdef", so here it is the decompression that fails and not
    // the decoding.
    for (const char* junk : {"", "abc", "!!!!", "YWJjZGVm"}) EXPECT_EQ(Base64::decompress(junk), "") << junk;
}

TEST(Base64, ReversedAndConstants) {
    EXPECT_EQ(Base64::reversed("abc"), "cba");
    EXPECT_EQ(std::string(Base64::BASE64_CHARS).size(), 65u);
    auto b = core::Registry::make("qor.tools.Base64");
    ASSERT_TRUE(b);
    EXPECT_EQ(core::getField(*b, "version"), core::Dynamic("1.1.0"));
}
