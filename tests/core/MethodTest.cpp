/*
 * Calls registered member and static functions by name with dynamic values. Counter registers
 * them, two with a default for the last parameter, and the test goes through a table of calls: it
 * looks the name up on a new object, calls the result with the row's arguments, then compares both
 * the returned value and the object's total.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace methodtest {

class Counter : public core::Object {
public:
    CORE_CLASS(Counter, "test.Counter", core::Object)
    int total = 5;

    void clear() { total = 0; }
    int getTotal() const { return total; }
    int add(int n) { return total += n; }
    int addTimes(int n, int times) { return total += n * times; }
    std::string describe(const std::string& label, int width, bool loud) const {
        return label + ":" + std::to_string(width) + (loud ? "!" : "");
    }
    static int twice(int n) { return 2 * n; }
    // The whole conditional is the amount added, so a null pointer adds 0 and total keeps its
    // value.
    int absorb(const std::shared_ptr<Counter>& other) { return total += other ? other->total : 0; }
    int scale(int by) { return total *= by; }
    int scale(int by, int plus) { return total = total * by + plus; }
    static int length(std::string_view text) { return static_cast<int>(text.size()); }
};

CORE_REGISTER(Counter) {
    b.method("clear", &Counter::clear);
    b.method("getTotal", &Counter::getTotal);
    b.method("add", &Counter::add);
    // The trailing 2 fills in times when it is missing or null: 5 + 3 * 2 = 11. An explicit 0 is a
    // given value and leaves 5.
    b.method("addTimes", &Counter::addTimes, 2);
    b.method("describe", &Counter::describe);
    b.method("twice", &Counter::twice);
    b.method("absorb", &Counter::absorb);
    // The bare name scale is ambiguous, so the parameter list picks the one-argument version.
    // Arguments 3 and 1 then give 5 * 3 = 15 with the 1 ignored; the other version would give 16.
    b.method("scale", core::overload<int>(&Counter::scale));
    // The default text has 4 characters. A number given instead arrives as text, so 12 has length
    // 2.
    b.method("length", &Counter::length, "four");
}

}  // namespace methodtest

using core::Dynamic;
using methodtest::Counter;

// Every case starts from a counter holding 5 and calls one operation through the function
// that core::getField binds to the object.
TEST(Method, ConvertsArgumentsAndResultsFromTheMemberFunction) {
    auto ten = std::make_shared<Counter>();
    ten->total = 10;
    struct Case {
        const char* what;
        const char* name;
        std::vector<Dynamic> args;
        Dynamic result;
        // Checked apart from the result, because clear changes the counter yet returns null.
        int total;
    };
    const Case cases[] = {
        {"arity 0, void reads as null", "clear", {}, Dynamic(), 0},
        {"arity 0, const member", "getTotal", {}, Dynamic(5), 5},
        {"arity 1", "add", {Dynamic(2)}, Dynamic(7), 7},
        {"converted as a field is", "add", {Dynamic("3.9")}, Dynamic(8), 8},
        {"missing without default: from null", "add", {}, Dynamic(5), 5},
        {"extra arguments ignored", "add", {Dynamic(1), Dynamic(99), Dynamic("x")}, Dynamic(6), 6},
        {"arity 2, default used", "addTimes", {Dynamic(3)}, Dynamic(11), 11},
        {"a null argument takes the default", "addTimes", {Dynamic(3), Dynamic()}, Dynamic(11), 11},
        {"a given value beats the default", "addTimes", {Dynamic(3), Dynamic(0)}, Dynamic(5), 5},
        {"arity 3, const, text result", "describe", {Dynamic("hp"), Dynamic(3), Dynamic(true)}, Dynamic("hp:3!"), 5},
        {"arity 3, all missing", "describe", {}, Dynamic(":0"), 5},
        {"static function", "twice", {Dynamic(21)}, Dynamic(42), 5},
        {"object argument", "absorb", {Dynamic(ten)}, Dynamic(15), 15},
        {"object of the wrong kind reads as none", "absorb", {Dynamic("ten")}, Dynamic(5), 5},
        {"overload picked by its parameters", "scale", {Dynamic(3), Dynamic(1)}, Dynamic(15), 15},
        {"text view parameter with a default", "length", {}, Dynamic(4), 5},
        {"text view parameter given", "length", {Dynamic(12)}, Dynamic(2), 5},
    };
    for (const auto& c : cases) {
        auto counter = std::make_shared<Counter>();
        const Dynamic op = core::getField(*counter, c.name);
        // Stops the test here, since a value that is no function cannot be called below.
        ASSERT_TRUE(op.isFunction()) << c.what;
        EXPECT_EQ(op.call(c.args), c.result) << c.what;
        EXPECT_EQ(counter->total, c.total) << c.what;
    }
}
