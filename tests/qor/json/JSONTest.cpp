/*
 * Takes values through the codec's full round trip: encode to plain or compressed text, decode
 * again and compare. Both forms carry a prefix, json/ or jsnc/, which decode recognises and
 * removes before reading. Decode gives a value back only when the top of the text is an object;
 * other tops and data that cannot be inflated read as null, while malformed JSON throws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SavedClasses.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/tools/Base64.h"

using core::Dynamic;
using qor::json::JSON;
using qor::json::JSONParseError;

TEST(JSON, OnlyAnObjectAtTheTopIsDecoded) {
    EXPECT_EQ(JSON::encode(Dynamic()), "json/null");
    for (const char* text : {"json/null", "[1]", "json/[1]", "5", "\"text\"", "", "   ", "json/", "null"})
        EXPECT_TRUE(JSON::decode(text).isNull()) << text;

    // The prefix may be repeated, so text that was wrapped twice still decodes.
    Dynamic twice = JSON::decode("json/json/{}");
    ASSERT_TRUE(twice.isMap());
    EXPECT_EQ(twice.size(), 0u);
    EXPECT_EQ(JSON::decode(" \r\n\t {\"a\":1}").get("a"), Dynamic(1));
}

TEST(JSON, TrailingTextIsAnErrorOnlyInStrictMode) {
    struct Case { const char* text; const char* error; };
    // A second {} consists of valid tokens and is reported as left-over text. The x starts no
    // token at all, so the tokenizer's own message appears instead.
    const Case cases[] = {{"{} {}", "Unexpected characters left in input stream!"},
                          {"{\"a\":1} x", "Unexpected x encountered"}};
    for (const auto& c : cases) {
        try {
            JSON::decode(c.text);
            ADD_FAILURE() << c.text;
        } catch (const JSONParseError& e) {
            EXPECT_EQ(e.message(), c.error);
        }
        EXPECT_TRUE(JSON::decode(c.text, false).isMap()) << c.text;
    }
}

TEST(JSON, TypedObjectsComeBackAsNewInstancesWithCutFloats) {
    auto crate = std::make_shared<savedtest::Crate>();
    crate->count = -3;
    crate->weight = 0.98765;
    crate->label = "ore \"fine\"\n\xc3\xa9";
    crate->sealed = true;
    crate->where = qor::tools::Point::create(1.0 / 3.0, 2e-5);
    crate->inside.push_back(std::make_shared<savedtest::Crate>());
    // Null is read into the double as 0; had the field been skipped, it would hold its default of
    // 2.5.
    crate->inside[0]->weight = std::nan("");
    crate->marks = {4, 5};
    // Not in the saved list, so the change is lost and the new instance keeps its default.
    crate->secret = "changed";

    // Both text forms must give the same object. Weight 0.98765 returns as 0.987 and a third as
    // 0.333, but 2e-5 is written with an exponent and survives whole.
    for (const std::string& text : {JSON::encode(Dynamic(crate)), JSON::encodeAndCompress(Dynamic(crate))}) {
        auto back = JSON::decode(text).as<savedtest::Crate>();
        ASSERT_TRUE(back) << text;
        EXPECT_NE(back, crate);
        EXPECT_EQ(back->count, -3);
        EXPECT_EQ(back->weight, 0.987);
        EXPECT_EQ(back->label, crate->label);
        EXPECT_TRUE(back->sealed);
        EXPECT_EQ(back->where->x, 0.333);
        EXPECT_EQ(back->where->y, 2e-5);
        ASSERT_EQ(back->inside.size(), 1u);
        EXPECT_EQ(back->inside[0]->weight, 0);  // NaN is saved as null
        EXPECT_EQ(back->marks, (std::vector<int>{4, 5}));
        EXPECT_EQ(back->secret, "kept");
    }
}

TEST(JSON, CompressedEnvelope) {
    Dynamic map = Dynamic::newMap();
    map.set("name", "Ilse \xe2\x82\xac");
    std::string packed = JSON::encodeAndCompress(map);
    ASSERT_EQ(packed.rfind("jsnc/", 0), 0u);
    // The search starts at 5 to step over the slash of the prefix itself.
    EXPECT_EQ(packed.find_first_of("+/", 5), std::string::npos);  // URL-safe alphabet
    EXPECT_EQ(JSON::decode(packed).get("name"), Dynamic("Ilse \xe2\x82\xac"));
    EXPECT_EQ(JSON::decode("json/" + packed).get("name"), map.get("name"));

    // Data that does not inflate reads as null without an error.
    for (const char* text : {"jsnc/", "jsnc/not compressed", "jsnc/AAAA", "jsnc/eJw"}) EXPECT_TRUE(JSON::decode(text).isNull()) << text;
    EXPECT_TRUE(JSON::decode("jsnc/" + qor::tools::Base64::compress("[1,2]")).isNull());  // not an object
}

TEST(JSON, ReachableByNameWithStrictAsTheDefault) {
    auto codec = core::Registry::make("qor.json.JSON");
    ASSERT_TRUE(codec);
    Dynamic decode = core::getField(*codec, "decode");
    // A null second argument counts as not given, so strict mode applies and the trailing text
    // throws.
    EXPECT_THROW(decode.call({Dynamic("{} {}"), Dynamic()}), JSONParseError);
    EXPECT_TRUE(decode.call({Dynamic("{} {}"), Dynamic(false)}).isMap());
    // Encode accepts a bare number, although decode would return null for this text.
    EXPECT_EQ(core::getField(*codec, "encode").call({Dynamic(1)}), Dynamic("json/1"));
}
