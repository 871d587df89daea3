// Every class in the registry saves only fields it has: each name its getFields lists is a
// registered field that reads back a value written to it. A misspelt name would save
// nothing and silently lose a captain's data, so the whole registry is walked, engine and
// game alike, and grows with the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Object.h"
#include "definitions/quest/BarPerson.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "qor/tools/Point.h"

namespace {

using core::Dynamic;
using Kind = core::Dynamic::Kind;
using Keep = std::vector<std::shared_ptr<core::Object>>;

// An object of the class, or of a registered class below it when it cannot be made itself.
std::shared_ptr<core::Object> makeSome(const core::ClassInfo& cls) {
    if (cls.canMake()) return cls.make();
    for (const core::ClassInfo* c : core::Registry::all())
        if (c->canMake() && c->isA(cls)) return c->make();
    return nullptr;
}

// A value of the given kind, differing from `now` where it can; objects made for it are
// kept alive in `keep` (a weakly held field would lose them at once).
Dynamic valueOfKind(Kind kind, const core::FieldType& type, const Dynamic& now, Keep& keep) {
    switch (kind) {
        case Kind::Bool: return Dynamic(!now.asBool());
        // Whole numbers: unsigned and wide integers read as floats.
        case Kind::Int:
        case Kind::Double: return Dynamic(now.asNumber() == 3 ? 4 : 3);
        case Kind::String: return Dynamic(now.str() == "saved" ? "kept" : "saved");
        case Kind::Object: {
            auto object = type.objectClass ? makeSome(type.objectClass()) : nullptr;
            keep.push_back(object);
            return Dynamic(object);
        }
        case Kind::Array: return Dynamic::newArray();
        case Kind::Map: return Dynamic::newMap();
        case Kind::Function: return Dynamic(core::Function([](const std::vector<Dynamic>&) { return Dynamic(); }));
        case Kind::Null: return Dynamic("a value of any kind");
    }
    return {};
}

// A value of the field's own kind that differs from what it holds now: lists and maps
// hold one item of their items' kind.
Dynamic otherValue(const core::FieldType& type, const Dynamic& now, Keep& keep) {
    Dynamic value = valueOfKind(type.kind, type, now, keep);
    if (type.kind == Kind::Array) value.push(valueOfKind(type.item, type, Dynamic(), keep));
    if (type.kind == Kind::Map) value.set("key", valueOfKind(type.item, type, Dynamic(), keep));
    return value;
}

// Scalars by value, lists and maps item by item, objects by identity; a function field
// gives back a function of its own.
bool sameValue(const Dynamic& a, const Dynamic& b) {
    if (a.isFunction() || b.isFunction()) return a.isFunction() && b.isFunction();
    if (a.isArray() && b.isArray()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a.at(i), b.at(i))) return false;
        return true;
    }
    if (a.isMap() && b.isMap()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, item] : *a.mapPtr())
            if (!b.mapPtr()->exists(key) || !sameValue(item, b.get(key))) return false;
        return true;
    }
    return a == b;
}

// What is wrong with an object's saved list: names that are no field, and fields that do
// not read back what was written to them. Each field gets its value back afterwards.
std::vector<std::string> savedFieldProblems(core::Object& object) {
    std::vector<std::string> problems;
    const core::ClassInfo& cls = object.getClass();
    for (const std::string& name : object.getFields()) {
        const std::string where = cls.name() + "." + name;
        const core::FieldInfo* field = cls.findField(name);
        if (!field) {
            problems.push_back(where + " is not a registered field");
            continue;
        }
        Keep keep;
        const Dynamic before = core::getField(object, name);
        const Dynamic written = otherValue(field->type, before, keep);
        if (!core::setField(object, name, written)) {
            problems.push_back(where + " cannot be written");
            continue;
        }
        if (!sameValue(core::getField(object, name), written))
            problems.push_back(where + " does not read back " + written.toString());
        core::setField(object, name, before);
    }
    return problems;
}

TEST(SavedFields, EveryRegisteredClassSavesFieldsThatReadBackWhatWasWritten) {
    int checked = 0;
    for (const core::ClassInfo* cls : core::Registry::all()) {
        if (auto object = cls->make()) {
            for (const std::string& problem : savedFieldProblems(*object)) ADD_FAILURE() << problem;
            // A bar ties the missions it offers and their givers to each other; closing it
            // unties them, and this one is never shown.
            if (const auto bar = std::dynamic_pointer_cast<panels::BarPanel>(object))
                for (const auto& row : bar->allBarItems)
                    if (row->bp) row->bp->quest = nullptr;
            ++checked;
            continue;
        }
        // A class that cannot be made: its registered list must name its fields all the same.
        for (const std::string& name : cls->savedFields())
            EXPECT_NE(cls->findField(name), nullptr) << cls->name() << "." << name << " is not a registered field";
    }
    EXPECT_GT(checked, 0);
}

// Slips of the pen, as a class might make them.
class MisspeltPoint : public qor::tools::Point {
public:
    const std::vector<std::string>& getFields() const override {
        static const std::vector<std::string> saved{"x", "yy"};
        return saved;
    }
};

class ComputedPoint : public qor::tools::Point {
public:
    const std::vector<std::string>& getFields() const override {
        static const std::vector<std::string> saved{"x", "length"};  // computed: a write is lost
        return saved;
    }
};

class BadlyRegistered : public core::Object {
public:
    int amount = 0;
    static const core::ClassInfo& info() {
        static core::ClassInfo made("test.BadlyRegistered", &core::Object::staticClass(), {});
        static const bool ready = [] {
            made.addField(core::FieldInfo{"amount", [](const core::Object& o) { return Dynamic(as(o).amount); },
                                          [](core::Object& o, const Dynamic& v) { as(o).amount = v.asInt(); },
                                          core::FieldType{Kind::Int}});
            made.addSaved("amount");
            made.addSaved("amuont");
            made.finish();
            return true;
        }();
        (void)ready;
        return made;
    }
    const core::ClassInfo& getClass() const override { return info(); }

private:
    static BadlyRegistered& as(core::Object& o) { return static_cast<BadlyRegistered&>(o); }
    static const BadlyRegistered& as(const core::Object& o) { return static_cast<const BadlyRegistered&>(o); }
};

TEST(SavedFields, MisspeltAndUnwritableNamesAreFound) {
    MisspeltPoint misspelt;
    ComputedPoint computed;
    BadlyRegistered registered;
    struct Case {
        core::Object& object;
        std::vector<std::string> problems;
    } cases[] = {
        {misspelt, {"qor.tools.Point.yy is not a registered field"}},
        {computed, {"qor.tools.Point.length does not read back 3"}},
        {registered, {"test.BadlyRegistered.amuont is not a registered field"}},
    };
    for (auto& c : cases) EXPECT_EQ(savedFieldProblems(c.object), c.problems);
    EXPECT_EQ(registered.amount, 0) << "each field gets its value back";
}

}  // namespace
