/*
 * Feeds values to the JSON encoder and compares the whole text it returns, from single numbers and
 * strings up to nested objects that carry a class name. Each check goes through one helper that
 * makes a new encoder for its value. The object cases lean on the small classes of SavedClasses.h,
 * whose registered lists decide which fields are written and in what order. The last test covers
 * values that reach themselves again, which must end in an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SavedClasses.h"
#include "core/Trace.h"
#include "qor/json/JSONEncodeError.h"
#include "qor/json/JSONEncoder.h"

using core::Dynamic;
using qor::json::JSONEncoder;

namespace {

// Lets the encoder's exceptions through, which the cycle test relies on.
std::string written(const Dynamic& v) { return JSONEncoder::create(v)->getString(); }

Dynamic list(std::initializer_list<Dynamic> items) {
    Dynamic a = Dynamic::newArray();
    for (const auto& i : items) a.push(i);
    return a;
}

}  // namespace

TEST(JSONEncoder, NumbersKeepThreeDigitsBehindThePointAndTheirExponent) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { Dynamic value; const char* text; };
    // Digits past the third are cut, not rounded: 3.14159 gives 3.141 where rounding would give
    // 3.142. The cut keeps zeros, so 0.00012 becomes 0.000, while a whole number has nothing to
    // cut. NaN and the infinities have no JSON form and come out as null.
    const Case cases[] = {
        {3.14159, "3.141"}, {2.0, "2"}, {1.0 / 3.0, "0.333"}, {0.1, "0.1"}, {0.00012, "0.000"},
        {-7, "-7"}, {0, "0"}, {0.0, "0"}, {-2.71828, "-2.718"}, {2147483647, "2147483647"},
        {std::nan(""), "null"}, {inf, "null"}, {-inf, "null"},
        // The ten-digit form takes an exponent here; the cut leaves it whole.
        {0.000015, "1.5e-05"}, {1.23456789e-7, "1.234e-07"}, {12345678901.0, "1.234e+10"}, {-1e300, "-1e+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.value), c.text) << c.value.toString();
}

TEST(JSONEncoder, TextIsQuotedWithItsBytesEscaped) {
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"", "\"\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x01\x08\x0c\x7f", 4), "\"\\u0001\\u0008\\u000C\x7f\""},
        {std::string("\x1f\0", 2), std::string("\"\\u001F\\u0000\"")},
        {"/ stays", "\"/ stays\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},  // UTF-8 passes through as its bytes
    };
    for (const auto& c : cases) EXPECT_EQ(written(Dynamic(c.in)), c.out);
}

TEST(JSONEncoder, ArraysAndPlainMapsWithoutWhiteSpace) {
    EXPECT_EQ(written(Dynamic()), "null");
    EXPECT_EQ(written(true), "true");
    EXPECT_EQ(written(Dynamic::newArray()), "[]");
    EXPECT_EQ(written(list({1, "a", Dynamic()})), "[1,\"a\",null]");
    EXPECT_EQ(written(list({list({}), list({false})})), "[[],[false]]");
    Dynamic map = Dynamic::newMap();
    map.set("b", 1);
    map.set("a", list({2.5}));
    map.set("q\"", "x");
    EXPECT_EQ(written(map), "{\"b\":1,\"a\":[2.5],\"q\\\"\":\"x\"}");  // insertion order, no "proto"
    // A function standing alone still has to yield a value, so it becomes null; as a listed field
    // of an object it is dropped together with its key, as the Hook test shows.
    EXPECT_EQ(written(Dynamic(core::Function([](const std::vector<Dynamic>&) { return Dynamic(); }))), "null");
}

TEST(JSONEncoder, TypedObjectsWriteTheirListedFieldsThenProto) {
    auto p = qor::tools::Point::create(1.5, -2);
    std::string pointText = written(Dynamic(p));
    EXPECT_EQ(pointText, "{\"x\":1.5,\"y\":-2,\"proto\":\"qor.tools.Point\"}");
    EXPECT_EQ(pointText.size(), 42u);

    EXPECT_EQ(written(Dynamic(std::make_shared<savedtest::Marker>())), "{\"proto\":\"test.json.Marker\"}");

    // The inner crate keeps its defaults, so one text shows an unset pointer as null, empty
    // vectors as [] and a nested object with its own proto. The secret field is absent because the
    // saved list does not name it.
    auto crate = std::make_shared<savedtest::Crate>();
    crate->where = qor::tools::Point::create(3, 4);
    crate->inside.push_back(std::make_shared<savedtest::Crate>());
    crate->marks = {1, 2};
    EXPECT_EQ(written(Dynamic(crate)),
              "{\"count\":7,\"weight\":2.5,\"label\":\"empty\",\"sealed\":false,"
              "\"where\":{\"x\":3,\"y\":4,\"proto\":\"qor.tools.Point\"},"
              "\"inside\":[{\"count\":7,\"weight\":2.5,\"label\":\"empty\",\"sealed\":false,\"where\":null,"
              "\"inside\":[],\"marks\":[],\"proto\":\"test.json.Crate\"}],"
              "\"marks\":[1,2],\"proto\":\"test.json.Crate\"}");
}

TEST(JSONEncoder, FunctionMembersAreLeftOutAndAListedProtoIsTraced) {
    auto hook = std::make_shared<savedtest::Hook>();
    hook->onDone = [] {};
    EXPECT_EQ(written(Dynamic(hook)), "{\"level\":1,\"extra\":null,\"proto\":\"test.json.Hook\"}");

    // The capture has to exist before the encoding starts, or the message would be missed. Both
    // proto keys stay in the text, the listed field first and the class name last.
    core::TraceCapture trace;
    EXPECT_EQ(written(Dynamic(std::make_shared<savedtest::Stamped>())),
              "{\"proto\":\"mine\",\"proto\":\"test.json.Stamped\"}");
    EXPECT_TRUE(trace.contains("JSON Error: Proto key found!"));
}

TEST(JSONEncoder, AValueThatRefersBackToItselfIsAnErrorNotEndlessRecursion) {
    Dynamic loop = Dynamic::newArray();
    loop.push(1);
    loop.push(loop);
    EXPECT_THROW(written(loop), qor::json::JSONEncodeError);
    loop.arrayPtr()->clear();  // break the cycle so nothing leaks

    // This cycle runs from object to map and back to the object, and the error text must name the
    // object's class.
    auto hook = std::make_shared<savedtest::Hook>();
    hook->extra = Dynamic::newMap();
    hook->extra.set("owner", Dynamic(hook));
    try {
        written(Dynamic(hook));
        FAIL() << "a cycle through an object was written";
    } catch (const qor::json::JSONEncodeError& e) {
        EXPECT_NE(std::string(e.what()).find("test.json.Hook"), std::string::npos) << e.what();
    }
    // Cuts the link from the map back to the hook, so that the two no longer keep each other
    // alive.
    hook->extra = Dynamic();

    // The same object twice, side by side, is no cycle: it is written twice.
    auto p = qor::tools::Point::create(1, 2);
    EXPECT_EQ(written(list({p, p})), "[{\"x\":1,\"y\":2,\"proto\":\"qor.tools.Point\"},{\"x\":1,\"y\":2,\"proto\":\"qor.tools.Point\"}]");
}
