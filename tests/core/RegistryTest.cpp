/*
 * Exercises reflection on a three-level class chain, Animal, Dog and Puppy: making objects by
 * name, reading and writing fields with conversion, calling functions, listing saved fields and
 * counting live objects. Each class registers only its own members, and lookups on a Puppy or Dog
 * also find what its parents registered. The last test covers the trace hook. Static fields and
 * the trace hook outlive a test, so a test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include "core/Object.h"
#include "core/Trace.h"

namespace regtest {

class Animal : public core::Object {
public:
    CORE_CLASS(Animal, "test.Animal", core::Object)
    int legs = 4;
    double weight = 1.5;
    std::string name = "rex";
    bool tame = false;
    std::vector<int> marks;  // by name, not saved
};
CORE_REGISTER(Animal) {
    // These four names, in this order, are the list getFields returns. The line also makes them
    // readable and writable by name, as the tests on legs, weight, name and tame rely on.
    CORE_SAVE(Animal, legs, weight, name, tame);
    b.field("marks", &Animal::marks);
}

class Dog : public Animal {
public:
    CORE_CLASS(Dog, "test.Dog", Animal)
    std::shared_ptr<Animal> friendOf;
    std::shared_ptr<std::vector<int>> tricks;  // none until taught
    int barks = 0;
    static inline int packSize = 1;
    static constexpr int kTails = 1;
    // The object must be owned by a shared_ptr before construct() runs, so callers use this
    // instead of make_shared alone, which would leave barks at 0.
    static std::shared_ptr<Dog> create() {
        auto d = std::make_shared<Dog>();
        d->construct();
        return d;
    }
    void construct() { barks = 3; }  // runs after make_shared: the second construction step
    int bark(int times) { return barks += times; }
};
CORE_REGISTER(Dog) {
    b.field("friendOf", &Dog::friendOf);
    b.field("barks", &Dog::barks);
    b.field("tricks", &Dog::tricks);
    b.staticField("packSize", &Dog::packSize);
    b.readOnlyStaticField("tails", &Dog::kTails);
    // The 1 is the default for times when the caller gives none.
    b.method("bark", &Dog::bark, 1);
}

class Puppy : public Dog {
public:
    CORE_CLASS(Puppy, "test.Puppy", Dog)
};
CORE_REGISTER(Puppy) {}

}  // namespace regtest

using core::Dynamic;

// Puppy has no construct() of its own, so barks being 3 instead of the initial 0 shows that Dog's
// second step ran on it too. An unknown name gives null from both make and find.
TEST(Registry, MakesByDottedNameThroughCreate) {
    auto p = core::Registry::make("test.Puppy");
    ASSERT_TRUE(p);
    EXPECT_EQ(core::classNameOf(*p), "test.Puppy");
    EXPECT_EQ(core::getField(*p, "barks").asInt(), 3);  // create() ran the designed constructor
    EXPECT_EQ(core::Registry::make("test.Nothing"), nullptr);
    EXPECT_EQ(core::Registry::find("test.Nothing"), nullptr);
}

// The check goes up the parent chain only: a Puppy is a Dog, but an Animal is not. The root class
// answers to the plain name "Object".
TEST(Registry, IsAAcrossThreeLevels) {
    auto p = core::Registry::make("test.Puppy");
    EXPECT_TRUE(core::isA(*p, "test.Puppy"));
    EXPECT_TRUE(core::isA(*p, "test.Dog"));
    EXPECT_TRUE(core::isA(*p, "test.Animal"));
    EXPECT_TRUE(core::isA(*p, "Object"));
    auto a = core::Registry::make("test.Animal");
    EXPECT_FALSE(core::isA(*a, "test.Dog"));
    EXPECT_EQ(core::Registry::find("test.Puppy")->parent()->name(), "test.Dog");
}

TEST(Registry, SetFieldConvertsToTheFieldsType) {
    auto p = core::Registry::make("test.Dog");
    struct Case { const char* field; Dynamic in; Dynamic expected; };
    const Case cases[] = {
        {"legs", Dynamic(3.9), Dynamic(3)},          // truncates toward zero
        {"legs", Dynamic(-3.9), Dynamic(-3)},
        {"legs", Dynamic("12abc"), Dynamic(12)},     // leading number of a text
        {"legs", Dynamic("abc"), Dynamic(0)},        // text without a number reads as 0
        {"weight", Dynamic("2.25"), Dynamic(2.25)},
        {"weight", Dynamic("x"), Dynamic(0)},
        {"name", Dynamic(0.5), Dynamic("0.5")},      // number into text: "%.10g"
        {"name", Dynamic(1.0 / 3.0), Dynamic("0.3333333333")},
        {"name", Dynamic(7), Dynamic("7")},
        {"tame", Dynamic(1), Dynamic(true)},
        {"tame", Dynamic("false"), Dynamic(false)},
    };
    // The cases share one object, so each write replaces what the row before it left. Reading back
    // through getField compares the stored, converted value rather than the one passed in.
    for (const auto& c : cases) {
        EXPECT_TRUE(core::setField(*p, c.field, c.in)) << c.field;
        EXPECT_EQ(core::getField(*p, c.field), c.expected) << c.field << " <- " << c.in.toString();
    }
}

// A failed write creates nothing: the name is still absent when asked for afterwards.
TEST(Registry, MissingNamesReadAsNullAndAreNotWritten) {
    auto p = core::Registry::make("test.Dog");
    EXPECT_TRUE(core::getField(*p, "wings").isNull());
    EXPECT_FALSE(core::setField(*p, "wings", Dynamic(2)));
    EXPECT_FALSE(core::hasField(*p, "wings"));
    EXPECT_TRUE(core::hasField(*p, "legs"));  // inherited
}

TEST(Registry, ObjectListAndOperationFieldsByName) {
    auto d = core::Registry::make("test.Dog");
    auto a = core::Registry::make("test.Animal");
    core::setField(*d, "friendOf", Dynamic(a));
    EXPECT_EQ(core::getField(*d, "friendOf").object(), a);
    // A value that is no object clears the pointer instead of leaving the earlier animal in place.
    core::setField(*d, "friendOf", Dynamic("not an animal"));
    EXPECT_TRUE(core::getField(*d, "friendOf").isNull());

    // List elements are converted one by one to the vector's int: 1.7 becomes 1 and the text "2"
    // becomes 2.
    auto list = Dynamic::newArray();
    list.push(1.7);
    list.push("2");
    core::setField(*d, "marks", list);
    EXPECT_EQ(core::getField(*d, "marks").toString(), "[1,2]");

    Dynamic bark = core::getField(*d, "bark");
    ASSERT_TRUE(bark.isFunction());
    // Dog starts with barks at 3 from construct(), so 2 more make 5.
    EXPECT_EQ(bark.call({Dynamic(2)}).asInt(), 5);
}

TEST(Registry, SharedListFieldsReadAsCopiesAndSetAsNewLists) {
    // The cast gives direct access to the tricks pointer, which the checks compare with what the
    // dynamic reads return. It is valid because this name makes a Dog.
    auto d = std::static_pointer_cast<regtest::Dog>(core::Registry::make("test.Dog"));
    EXPECT_TRUE(core::getField(*d, "tricks").isNull()) << "no list reads as null";

    auto list = Dynamic::newArray();
    list.push(1.7);
    list.push("2");
    core::setField(*d, "tricks", list);
    ASSERT_TRUE(d->tricks);
    EXPECT_EQ(*d->tricks, (std::vector<int>{1, 2}));
    // Holding the first list keeps its memory in use, so the later list cannot get the same
    // address and make the pointer comparison meaningless.
    const auto first = d->tricks;
    list.push(3);
    EXPECT_EQ(d->tricks->size(), 2u) << "the list is the field's own, not the array set";

    Dynamic read = core::getField(*d, "tricks");
    read.push(4);
    EXPECT_EQ(d->tricks->size(), 2u) << "a read is a copy";
    EXPECT_EQ(read.toString(), "[1,2,4]");

    core::setField(*d, "tricks", list);
    EXPECT_NE(d->tricks, first) << "every set makes a new list";
    for (const Dynamic& none : {Dynamic(), Dynamic(5), Dynamic("[1]")}) {
        // Fills the field again before each attempt, so that a null afterwards comes from the
        // value just set. Text that looks like a list counts as no list.
        core::setField(*d, "tricks", list);
        core::setField(*d, "tricks", none);
        EXPECT_EQ(d->tricks, nullptr) << none.toString();
    }
}

TEST(Registry, StaticFieldsAreSharedByEveryInstance) {
    auto rex = core::Registry::make("test.Dog");
    auto fido = core::Registry::make("test.Puppy");
    EXPECT_TRUE(core::setField(*rex, "packSize", Dynamic("3.7")));
    EXPECT_EQ(regtest::Dog::packSize, 3) << "converted to the variable's type";
    EXPECT_EQ(core::getField(*fido, "packSize"), Dynamic(3));
    EXPECT_EQ(core::getField(*fido, "tails"), Dynamic(1));
    EXPECT_FALSE(core::setField(*fido, "tails", Dynamic(2))) << "read only";
    // The variable belongs to the class and not to the two objects, so it must be set back by hand
    // for other tests.
    regtest::Dog::packSize = 1;
}

TEST(Registry, SavedListsAreDeclaredOnceAndInherited) {
    using List = std::vector<std::string>;
    auto dog = core::Registry::make("test.Dog");
    EXPECT_EQ(dog->getFields(), (List{"legs", "weight", "name", "tame"})) << "no list of its own: the parent's";
    EXPECT_EQ(core::Registry::make("test.Puppy")->getFields(), dog->getFields());
    // Compares addresses, not contents: two separate objects must return the same list.
    EXPECT_EQ(&dog->getFields(), &core::Registry::make("test.Dog")->getFields()) << "built once, not per object";
    EXPECT_TRUE(core::Object::staticClass().savedFields().empty());
}

TEST(Registry, LiveCountsCountObjectsOfExactlyTheirClass) {
    const core::ClassInfo* classes[] = {&regtest::Animal::staticClass(), &regtest::Dog::staticClass(),
                                        &regtest::Puppy::staticClass()};
    // Counts come in the order of the classes array, so index 0 is Animal, 1 is Dog and 2 is
    // Puppy.
    const auto counts = [&] {
        std::vector<int> n;
        for (const auto* c : classes) n.push_back(c->liveCount());
        return n;
    };
    // Other objects may be alive already, so the checks use differences from this starting point.
    const std::vector<int> start = counts();
    {
        auto puppy = core::Registry::make("test.Puppy");
        auto dogs = std::vector{regtest::Dog::create(), regtest::Dog::create()};
        // Two dogs and one puppy add 0, 2 and 1: the puppy is not counted again under Dog or
        // Animal.
        EXPECT_EQ(counts(), (std::vector<int>{start[0], start[1] + 2, start[2] + 1}));
    }
    EXPECT_EQ(counts(), start) << "freed objects are no longer counted";
}

TEST(Trace, CaptureCollectsAndRestores) {
    {
        core::TraceCapture capture;
        CORE_TRACE("hello");
        EXPECT_TRUE(capture.contains("hello"));
    }
    // Set only after the capture has gone out of scope, so the two do not compete for the hook.
    core::setTraceHook(core::noTrace);
    CORE_TRACE("discarded");
    core::resetTraceHook();
}
