/*
 * Splits texts into tokens and checks their types, their values and the exact errors for faulty
 * input. Most tests collect the tokens through one helper, which pulls them one by one until the
 * tokenizer has no more. Strict mode is the helper's default; lenient mode adds comments,
 * hexadecimal numbers, raw control bytes and unknown escapes. Later tests look at the error object
 * itself: its printed text, its fields read by name and how the text follows a changed message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qor/json/JSONParseError.h"
#include "qor/json/JSONTokenizer.h"

using qor::json::JSONParseError;
using qor::json::JSONTokenizer;
using qor::json::JSONTokenType;
using T = JSONTokenType;

namespace {

// The end of the input is an empty result from getNextToken, not a token of its own. An error
// leaves the loop as an exception, so the tokens gathered before it are lost.
std::vector<qor::json::JSONToken> tokensOf(const std::string& text, bool strict = true) {
    auto tokenizer = JSONTokenizer::create(text, strict);
    std::vector<qor::json::JSONToken> out;
    while (auto t = tokenizer->getNextToken()) out.push_back(*t);
    return out;
}

}  // namespace

TEST(JSONTokenizer, BlanksAndCommentsAloneGiveNoToken) {
    for (const char* text : {"", "  \t\r\n"}) EXPECT_TRUE(tokensOf(text).empty()) << text;
    for (const char* text : {"// only a comment", "/* one */ // two\n /**/ "})
        EXPECT_TRUE(tokensOf(text, false).empty()) << text;
}

TEST(JSONTokenizer, PunctuationAndWords) {
    // Lenient mode is needed for the trailing comment, which gives no token.
    auto tokens = tokensOf("{ } [ ] , : true false null NaN NAN // trailing comment", false);
    const T types[] = {T::tLEFT_BRACE, T::tRIGHT_BRACE, T::tLEFT_BRACKET, T::tRIGHT_BRACKET, T::tCOMMA, T::tCOLON,
                       T::tTRUE, T::tFALSE, T::tNULL, T::tNAN, T::tNAN};
    // Must stop the test on a mismatch, because the loop below uses the token index to read the
    // types table too.
    ASSERT_EQ(tokens.size(), std::size(types));
    for (std::size_t i = 0; i < tokens.size(); ++i) EXPECT_EQ(tokens[i].type, types[i]) << i;
    EXPECT_EQ(tokens[0].value, core::Dynamic("{"));
    EXPECT_EQ(tokens[5].value, core::Dynamic(":"));
    EXPECT_EQ(tokens[6].value, core::Dynamic(true));
    EXPECT_TRUE(tokens[8].value.isNull());
    // NaN is unequal even to itself, so a plain comparison could not succeed.
    EXPECT_TRUE(std::isnan(tokens[9].value.asNumber()));
}

TEST(JSONTokenizer, Numbers) {
    struct Case { const char* text; bool strict; double value; };
    // Hexadecimal digits are gathered into a signed 32-bit number, so 0xFFFFFFFF reads as -1. A
    // fraction may still follow: 0x10.5 is 16 plus 0.5. For a decimal with an exponent, -12.25e1
    // is -12.25 times 10, or -122.5.
    const Case cases[] = {
        {"0", true, 0}, {"-0", true, 0}, {"10", true, 10}, {"1.5", true, 1.5}, {"2e3", true, 2000},
        {"2E+3", true, 2000}, {"1e-2", true, 0.01}, {"-12.25e1", true, -122.5},
        // Hexadecimal outside strict mode only; the sign is lost and 32 bits are kept.
        {"0x1F", false, 31}, {"0x1f", false, 31}, {"-0x10", false, 16}, {"0xFFFFFFFF", false, -1},
        {"0x10.5", false, 16.5},
    };
    for (const auto& c : cases) {
        auto tokens = tokensOf(c.text, c.strict);
        ASSERT_EQ(tokens.size(), 1u) << c.text;
        EXPECT_EQ(tokens[0].type, T::tNUMBER) << c.text;
        EXPECT_EQ(tokens[0].value.asNumber(), c.value) << c.text;
    }
    // The table cannot show this, since -0 and 0 compare equal; the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(tokensOf("-0")[0].value.asNumber()));
}

TEST(JSONTokenizer, StringsResolveTheirEscapes) {
    struct Case { const char* text; std::string value; };
    // For the pair D83D DE00 the halves give 0x3D and 0x200, and 0x10000 + (0x3D << 10) + 0x200 is
    // 0x1F600, four bytes in UTF-8. Order matters: a low half before a high one makes two lone
    // halves and so two U+FFFD. The expected text before A is split into two literals, because A
    // is a hex digit and would otherwise be read into the \xbd escape.
    const Case cases[] = {
        {R"("plain")", "plain"}, {R"("")", ""}, {R"("q\"b\\s\/")", "q\"b\\s/"}, {R"("\n\r\t")", "\n\r\t"},
        {R"("a\bc\f")", "a\bc\f"},
        // A pair of surrogate halves is one character; a half alone has no UTF-8 form and
        // reads as U+FFFD.
        {R"("\uD83D\uDE00")", "\xf0\x9f\x98\x80"}, {R"("\udbff\udfff")", "\xf4\x8f\xbf\xbf"},
        {R"("\uD800x")", "\xef\xbf\xbdx"}, {R"("\uDC00")", "\xef\xbf\xbd"},
        {R"("\uD800\u0041")", "\xef\xbf\xbd" "A"}, {R"("\uDE00\uD83D")", "\xef\xbf\xbd\xef\xbf\xbd"},
        {R"("\uD800\n")", "\xef\xbf\xbd\n"}, {R"("\uD83D\uDE00\uD83D\uDE01!")", "\xf0\x9f\x98\x80\xf0\x9f\x98\x81!"},
        {R"("\u00e9\u00E9")", "\xc3\xa9\xc3\xa9"}, {R"("\u0041\u20AC")", "A\xe2\x82\xac"},
        {"\"caf\xc3\xa9\"", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        auto tokens = tokensOf(c.text);
        ASSERT_EQ(tokens.size(), 1u) << c.text;
        EXPECT_EQ(tokens[0].type, T::tSTRING);
        EXPECT_EQ(tokens[0].value.str(), c.value) << c.text;
    }
}

// Text written by hand, read in lenient mode: an unknown escape keeps its backslash and raw
// control bytes stay as they are. Strict mode refuses both (see the errors below).
TEST(JSONTokenizer, LenientTextsKeepWhatWasTyped) {
    struct Case { const char* text; std::string value; };
    // Neither \g nor \q is a known escape, so both characters stay. A path such as C:\new would
    // fare differently, since \n is an escape.
    const Case cases[] = {{R"("C:\games\q")", "C:\\games\\q"}, {"\"two\nlines\ttab\x01\"", "two\nlines\ttab\x01"}};
    for (const auto& c : cases) {
        auto tokens = tokensOf(c.text, false);
        ASSERT_EQ(tokens.size(), 1u) << c.text;
        EXPECT_EQ(tokens[0].value.str(), c.value) << c.text;
    }
}

TEST(JSONTokenizer, ErrorsNameTheFaultAndTheOneBasedPosition) {
    struct Case { std::string text; bool strict; std::string message; int position; };
    // Positions count from 1. For a misspelt word the position is the length of the word expected:
    // 4 for true, 5 for false, 3 for nan. The first letter picks that word, so lower-case nan is
    // measured against null. Input that stops too early is reported one past its end: "abc without
    // its closing quote has four characters and fails at 5. In 1e999 the syntax is fine, but the
    // value overflows to infinity, so the error comes after the whole number is read.
    const Case cases[] = {
        {"tru", true, "Expecting 'true' but found tru", 4},
        {"trux", true, "Expecting 'true' but found trux", 4},
        {"fals", true, "Expecting 'false' but found fals", 5},
        {"nan", true, "Expecting 'null' but found nan", 4},
        {"nank", true, "Expecting 'null' but found nank", 4},
        {"Nan", true, "Expecting 'nan' but found Nan", 3},
        {"\f", true, "Unexpected \f encountered", 1},
        {"x", true, "Unexpected x encountered", 1},
        {".5", true, "Unexpected . encountered", 1},
        {"\"abc", true, "Unterminated string literal", 5},
        {R"("\u00g0")", true, " Excepted a hex digit, but found: g", 6},
        {R"("\uD800\uDC0g")", true, " Excepted a hex digit, but found: g", 13},
        {"-", true, "Expecting a digit", 2},
        {"01", true, "A digit cannot immediately follow 0", 2},
        {"1.", true, "Expecting a digit", 3},
        {"1e", true, "Scientific notation number needs exponent value", 3},
        {"1e+", true, "Scientific notation number needs exponent value", 4},
        {"0x", false, "Number in hex format require at least one hex digit after \"0x\"", 3},
        {"1e999", true, "Number Infinity is not valid!", 6},
        {"/x", false, "Unexpected x encountered (expecting '/' or '*' )", 2},
        {"/* open", false, "Multi-line comment not closed", 8},
        // Strict mode reads JSON proper: no comments, no raw control bytes in a text, no
        // unknown escapes.
        {"// note", true, "Unexpected / encountered (comments are not allowed)", 1},
        {"[1 /* note */]", true, "Unexpected / encountered (comments are not allowed)", 4},
        {"\"two\nlines\"", true, "Unescaped control character in string", 5},
        {"\"ab\x01\"", true, "Unescaped control character in string", 4},
        {"\"\t\"", true, "Unescaped control character in string", 2},
        {R"("C:\games")", true, "Unknown escape \\g in string", 5},
        {R"("\x41")", true, "Unknown escape \\x in string", 3},
        {"0x1F", true, "Unexpected x encountered", 2},   // strict: 0, then the x
        {"0X1F", false, "Unexpected X encountered", 2},  // only a lower-case x makes hex
    };
    for (const auto& c : cases) {
        try {
            tokensOf(c.text, c.strict);
            // Records the failure and goes on, so one case without an error does not hide the rest
            // of the table.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JSONParseError& e) {
            EXPECT_EQ(e.message(), c.message) << c.text;
            EXPECT_EQ(e.location(), c.position) << c.text;
            // The error carries the entire input, not just the part near the fault.
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

TEST(JSONTokenizer, ParseErrorTextShowsNamePositionAndInput) {
    try {
        tokensOf("1.x");
        FAIL();
    } catch (const JSONParseError& e) {
        EXPECT_EQ(e.name(), "JSONParseError");
        // Position 3 is the x, the place where a digit had to follow the point.
        EXPECT_EQ(e.toString(), "JSONParseError: Expecting a digit at position: 3 near \"1.x\"");
        EXPECT_STREQ(e.what(), e.toString().c_str());
    }
    EXPECT_THROW(tokensOf("-"), std::exception) << "an error that reaches the top prints its text";
}

TEST(JSONTokenizer, ParseErrorFieldsReadByName) {
    std::shared_ptr<JSONParseError> kept;
    try {
        tokensOf("[1, x]");
    } catch (const JSONParseError& e) {
        // The caught error ends with its handler, so a copy is kept for the checks that follow.
        kept = std::make_shared<JSONParseError>(e);
    }
    ASSERT_TRUE(kept);
    // The underscored and plain names must read the same values. The x is the fifth character of
    // the input, hence location 5.
    const struct {
        const char* field;
        core::Dynamic value;
    } cases[] = {{"_location", 5}, {"location", 5}, {"_text", "[1, x]"}, {"text", "[1, x]"},
                 {"name", "JSONParseError"}, {"message", "Unexpected x encountered"}};
    for (const auto& c : cases) EXPECT_EQ(core::getField(*kept, c.field), c.value) << c.field;
    EXPECT_TRUE(core::isA(*kept, "qor.json.JSONParseError"));

    core::setField(*kept, "message", core::Dynamic("Changed"));
    // The text of what() must be rebuilt when the message changes; a string stored once at
    // construction would still show the old message.
    EXPECT_STREQ(kept->what(), "JSONParseError: Changed at position: 5 near \"[1, x]\"") << "the text follows";
    EXPECT_FALSE(core::setField(*kept, "location", core::Dynamic(1))) << "read only";

    // An error made by name has an empty message and text and position 0, which explains the two
    // blanks after the colon.
    auto made = core::Registry::make("qor.json.JSONParseError");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->toString(), "JSONParseError:  at position: 0 near \"\"");
}

TEST(JSONTokenizer, HexValueOfDigitText) {
    EXPECT_EQ(JSONTokenizer::hexValToInt("1F"), 31);
    EXPECT_EQ(JSONTokenizer::hexValToInt("-0x10"), 16);  // "-", "0" and "x" add nothing
    // Nine digits need 36 bits; the leading 1 is shifted out and the lower eight digits remain.
    EXPECT_EQ(JSONTokenizer::hexValToInt("123456789"), 0x23456789);  // wraps at 32 bits
}
