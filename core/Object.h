#pragma once
// The base of every class that is shared by reference, saved, or made by name, and the
// class registry behind it.
//
// A class declares itself in its header and registers its by-name fields in its source
// file. Its saved fields are declared there once: registering a field as saved also puts
// it on the class's saved list, in order, and getFields answers that list.
//
//   class Point : public core::Object {                       // qor/tools/Point.h
//   public:
//       CORE_CLASS(Point, "qor.tools.Point", core::Object)
//       double x = 0, y = 0;
//   };
//   CORE_SAVED(Point, x, y)                                     // Point.cpp, in namespace
//
// CORE_FIELDS(T, ...) registers members by name without saving them. When a field needs
// more than a member pointer, or a class saves some fields and not others:
//
//   CORE_REGISTER(Point) {
//       b.saved("x", &Point::x).saved("y", &Point::y);       // registered and saved
//       b.property("length", getter, setter);                 // by name only
//   }
//
// A class with no saved list of its own saves its parent's. A saved list that mixes
// inherited fields in saves them by member pointer too (b.saved("name", &Base::name)), or
// names fields registered already: b.save({"name", "length"}). A class whose saved list
// is special (built at run time) overrides getFields; every name it lists must still be
// a registered field, which a test checks for every class in the registry.
//
// Objects are made in two steps: the C++ constructor only gives fields their defaults,
// and a static `create(...)` makes the object with std::make_shared and then runs the
// designed constructor body (`construct(...)`), where virtual calls reach subclasses.
// The registry's factory does what `create()` does with no arguments: make_shared, then
// `construct()` when the class or a base has one without arguments.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Dynamic.h"
#include "core/LiveCounter.h"

namespace core {

class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr const char* className = "Object";
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& getClass() const { return staticClass(); }

    // The saved fields, in the order the JSON writer emits them: the class's registered
    // saved list, built once per class.
    virtual const std::vector<std::string>& getFields() const { return getClass().savedFields(); }
    // The class's dotted name, unless a class says more about itself.
    virtual std::string toString() const;

    template <class T> std::shared_ptr<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template <class T> std::shared_ptr<const T> self() const {
        return std::static_pointer_cast<const T>(shared_from_this());
    }

    [[no_unique_address]] LiveCounter<Object, void> coreLiveCounter_;
};

// By-name access through the registry.
Dynamic getField(const Object& o, std::string_view name);         // field, else operation, else null
bool setField(Object& o, std::string_view name, const Dynamic& v);  // false when the class has no such field
bool hasField(const Object& o, std::string_view name);             // a field or an operation of that name
bool isA(const Object& o, std::string_view dottedName);
const std::string& classNameOf(const Object& o);

}  // namespace core

#include "core/Registration.h"
