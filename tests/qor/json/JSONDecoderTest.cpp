#include <gtest/gtest.h>

#include <cmath>

#include "SavedClasses.h"
#include "core/Trace.h"
#include "qor/json/JSONDecoder.h"
#include "qor/json/JSONParseError.h"

using core::Dynamic;
using qor::json::JSONDecoder;
using qor::json::JSONParseError;

namespace {

Dynamic decoded(const std::string& text, bool strict = true) { return JSONDecoder::create(text, strict)->getValue(); }

std::string failure(const std::string& text, bool strict = true) {
    try {
        decoded(text, strict);
    } catch (const JSONParseError& e) {
        return e.message();
    }
    return "(no error)";
}

}  // namespace

TEST(JSONDecoder, ValuesOfEveryKind) {
    Dynamic v = decoded(R"( [1, -2.5, "a", true, false, null, {"k": [2]}, []] )");
    ASSERT_TRUE(v.isArray());
    ASSERT_EQ(v.size(), 8u);
    EXPECT_TRUE(v.at(0).isDouble());  // integers come back as floats
    EXPECT_EQ(v.at(0), Dynamic(1));
    EXPECT_EQ(v.at(1), Dynamic(-2.5));
    EXPECT_EQ(v.at(2), Dynamic("a"));
    EXPECT_EQ(v.at(3), Dynamic(true));
    EXPECT_EQ(v.at(4), Dynamic(false));
    EXPECT_TRUE(v.at(5).isNull());
    EXPECT_EQ(v.at(6).get("k").at(0), Dynamic(2));
    EXPECT_EQ(v.at(7).size(), 0u);
    EXPECT_EQ(decoded(R"({"a":1,"b":2,"a":3})").get("a"), Dynamic(3));  // a repeated name keeps the later value
}

TEST(JSONDecoder, MemberNamesAfterCommentsAndWithEscapes) {
    // Names are read straight into the decoder's reused slots: a long name must not leave
    // its tail in the shorter name read next into the same slot. Comments: lenient mode.
    Dynamic v = decoded("[{\"a long member name past the short form\":1,\"b\":2},"
                        "{ /* c */ \"a\\u00e9\\n\" // x\n : {\"q\\\"\":true}, \"\":3}]",
                        false);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v.at(0).get("a long member name past the short form"), Dynamic(1));
    const auto& second = v.at(1).mapPtr()->entries();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].first, "a\xc3\xa9\n");
    EXPECT_EQ(second[0].second.get("q\""), Dynamic(true));
    EXPECT_EQ(second[1].first, "");
    EXPECT_EQ(second[1].second, Dynamic(3));
}

TEST(JSONDecoder, StrictAndLenientMode) {
    struct Case { const char* text; const char* strictError; const char* lenient; };
    // `lenient` is the lenient result written back as JSON-ish text, or the lenient error.
    const Case cases[] = {
        {"[1,]", "Unexpected ]", "[1]"},
        {"[1,2,]", "Unexpected ]", "[1,2]"},
        {R"({"a":1,})", "Expecting string but found }", "{a => 1}"},
        {"[,]", "Unexpected ,", "[]"},
        {"{,}", "Expecting string but found ,", "{}"},
        {"[,1]", "Unexpected ,", "Leading commas are not supported.  Expecting ']' but found 1"},
        {R"({,"a":1})", "Expecting string but found ,", "Leading commas are not supported.  Expecting '}' but found a"},
        {"{} {}", "Unexpected characters left in input stream!", "{}"},
        {"[1] 2", "Unexpected characters left in input stream!", "[1]"},
        {"NaN", "Unexpected NaN", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failure(c.text, true), c.strictError) << c.text;
        std::string lenient;
        try {
            lenient = decoded(c.text, false).toString();
        } catch (const JSONParseError& e) {
            lenient = e.message();
        }
        EXPECT_EQ(lenient, c.lenient) << c.text;
    }
}

TEST(JSONDecoder, MalformedTextNamesTheOffendingToken) {
    struct Case { const char* text; const char* error; };
    const Case cases[] = {
        {"", "Unexpected end of input"},
        {"   ", "Unexpected end of input"},
        {"]", "Unexpected ]"},
        {":", "Unexpected :"},
        {R"({"a":})", "Unexpected }"},
        {"{1:2}", "Expecting string but found 1"},
        {R"({"a":1 "b":2})", "Expecting } or , but found b"},
        {"[1 2]", "Expecting ] or , but found 2"},
        {R"({"a" 1})", "Expecting : but found 1"},
        {R"({null:1})", "Expecting string but found null"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.text), c.error) << c.text;
}

TEST(JSONDecoder, TextCutShortInsideAnArrayOrObjectIsAnError) {
    // Every place where a saved file can end early: after the opening bracket or brace,
    // after a member name, after its colon, after an item or a member, after a comma.
    for (const char* text : {"[", "{", "[1", R"({"a")", R"({"a":)", R"({"a":1)", "[1,", R"({"a":1,)", "[[[",
                             R"({"p":{"x":1)"}) {
        for (bool strict : {true, false}) {
            try {
                decoded(text, strict);
                ADD_FAILURE() << "no error for " << text;
            } catch (const JSONParseError& e) {
                EXPECT_EQ(e.message(), "Unexpected end of input") << text;
                EXPECT_EQ(e.location(), static_cast<int>(std::string(text).size()) + 1) << text;
            }
        }
    }
}

TEST(JSONDecoder, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
    std::string deep(100000, '[');
    EXPECT_EQ(failure(deep), "Nesting too deep");
    std::string fine = std::string(JSONDecoder::kMaxDepth, '[') + std::string(JSONDecoder::kMaxDepth, ']');
    EXPECT_TRUE(decoded(fine).isArray());
}

TEST(JSONDecoder, ProtoMakesAnInstanceFilledFromItsListedFields) {
    Dynamic v = decoded(R"({"count":3.9,"label":"ore","secret":"overwritten","unknown":1,
                           "where":{"x":1.5,"y":-2,"proto":"qor.tools.Point"},"proto":"test.json.Crate"})");
    auto crate = v.as<savedtest::Crate>();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->count, 3);          // converted to the field's type
    EXPECT_EQ(crate->label, "ore");
    EXPECT_EQ(crate->weight, 2.5);       // absent: the constructor's value stays
    EXPECT_EQ(crate->secret, "kept");    // not listed: ignored
    ASSERT_TRUE(crate->where);
    EXPECT_EQ(crate->where->x, 1.5);
    EXPECT_EQ(crate->where->y, -2);

    auto nulled = decoded(R"({"label":null,"count":null,"proto":"test.json.Crate"})").as<savedtest::Crate>();
    ASSERT_TRUE(nulled);
    EXPECT_EQ(nulled->label, "");  // a listed field given as null is set to null
    EXPECT_EQ(nulled->count, 0);

    auto twice = decoded(R"({"count":1,"count":2,"proto":"test.json.Crate"})").as<savedtest::Crate>();
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->count, 2) << "a member given twice keeps the later value";
}

TEST(JSONDecoder, NestedTypedAndPlainObjects) {
    Dynamic v = decoded(R"({"crates":[{"proto":"test.json.Crate"},{"count":1,"proto":"test.json.Crate"}],
                           "hook":{"extra":{"plain":true},"proto":"test.json.Hook"}})");
    ASSERT_TRUE(v.isMap());
    EXPECT_TRUE(v.get("crates").at(0).as<savedtest::Crate>());
    EXPECT_EQ(v.get("crates").at(1).as<savedtest::Crate>()->count, 1);
    auto hook = v.get("hook").as<savedtest::Hook>();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->extra.isMap());  // a plain object inside a typed one stays plain
    EXPECT_EQ(hook->extra.get("plain"), Dynamic(true));

    // Neighbours at one depth share nothing: each object has only the members it was given.
    Dynamic row = decoded(R"([{"count":5,"label":"a","proto":"test.json.Crate"},{"proto":"test.json.Crate"},{"b":1}])");
    EXPECT_EQ(row.at(1).as<savedtest::Crate>()->count, 7);
    EXPECT_EQ(row.at(1).as<savedtest::Crate>()->label, "empty");
    EXPECT_EQ(row.at(2).size(), 1u);
}

TEST(JSONDecoder, UnknownClassesReadAsNullAndAreTraced) {
    core::TraceCapture trace;
    EXPECT_TRUE(decoded(R"({"proto":"test.json.NoSuchClass"})").isNull());
    EXPECT_TRUE(trace.contains("invalid class"));

    Dynamic v = decoded(R"({"list":[1,{"proto":"nope"},2],"member":{"proto":"nope"}})");
    EXPECT_EQ(v.get("list").size(), 3u);
    EXPECT_TRUE(v.get("list").at(1).isNull());
    EXPECT_TRUE(v.get("member").isNull());
    EXPECT_TRUE(v.mapPtr()->exists("member"));

    Dynamic plain = decoded(R"({"proto":null,"a":1})");  // a null proto leaves a plain object
    ASSERT_TRUE(plain.isMap());
    EXPECT_TRUE(plain.mapPtr()->exists("proto"));
}
