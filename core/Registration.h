#pragma once
// The macros and the builder that register a class (see Object.h for the shape).

#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Convert.h"
#include "core/LiveCounter.h"
#include "core/MethodBinding.h"
#include "core/Overload.h"

namespace core {

// What a field of C++ type M holds, from its conversion.
template <class M> FieldType fieldTypeOf() {
    using C = Convert<M>;
    FieldType type;
    type.kind = C::kind;
    if constexpr (requires { typename C::Item; }) {
        using I = Convert<typename C::Item>;
        type.item = I::kind;
        if constexpr (requires { typename I::Class; }) type.objectClass = &I::Class::staticClass;
    } else if constexpr (requires { typename C::Class; }) {
        type.objectClass = &C::Class::staticClass;
    }
    return type;
}

template <class T> class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A data member, converted to and from Dynamic by its type.
    template <class M, class C> ClassBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        info_.addField(FieldInfo{
            name,
            [member](const Object& o) { return Convert<M>::to(static_cast<const T&>(o).*member); },
            [member](Object& o, const Dynamic& v) { static_cast<T&>(o).*member = Convert<M>::from(v); },
            fieldTypeOf<M>()});
        return *this;
    }

    // A data member that is saved: registered like field() and appended to the class's
    // saved list, so the name saved and the name registered cannot differ. A member of an
    // ancestor may be saved this way too, where the class's list mixes inherited fields in.
    template <class M, class C> ClassBuilder& saved(const char* name, M C::*member) {
        field(name, member);
        info_.addSaved(name);
        return *this;
    }

    // Fields registered already, here or by an ancestor (properties too), appended to the
    // saved list in this order. A class that declares any saved field has a list of its
    // own in place of its parent's; save({}) declares an empty one.
    ClassBuilder& save(std::initializer_list<std::string_view> names) {
        info_.declareSaved();
        for (std::string_view name : names) info_.addSaved(name);
        return *this;
    }

    // A value behind a getter and an optional setter (leave it out, or pass nullptr, for a
    // read-only value). The setter's type follows the getter's, so nullptr needs no cast.
    template <class V>
    ClassBuilder& property(const char* name, V (*get)(const T&), void (*set)(T&, std::type_identity_t<V>) = nullptr) {
        using Plain = std::decay_t<V>;
        FieldInfo f{name, [get](const Object& o) { return Convert<Plain>::to(get(static_cast<const T&>(o))); }, {},
                    fieldTypeOf<Plain>()};
        if (set) f.set = [set](Object& o, const Dynamic& v) { set(static_cast<T&>(o), Convert<Plain>::from(v)); };
        info_.addField(std::move(f));
        return *this;
    }

    // A static member (or any variable that lives as long as the program), read and written
    // by name like a field of every instance.
    template <class V> ClassBuilder& staticField(const char* name, V* variable) {
        info_.addField(FieldInfo{name, [variable](const Object&) { return Convert<V>::to(*variable); },
                                 [variable](Object&, const Dynamic& v) { *variable = Convert<V>::from(v); },
                                 fieldTypeOf<V>()});
        return *this;
    }
    // The same, read only.
    template <class V> ClassBuilder& readOnlyStaticField(const char* name, const V* variable) {
        info_.addField(FieldInfo{name, [variable](const Object&) { return Convert<V>::to(*variable); }, {},
                                 fieldTypeOf<V>()});
        return *this;
    }

    // An operation reachable by name, from its member function (const or not) or a static
    // function: b.method("remove", &Entity::remove, true). The trailing values are the
    // defaults of the last parameters, for callers that leave them out. The arguments and
    // the result convert as fields do (see MethodBinding.h, which also lists the operations
    // the game registers and why); pick an overload with core::overload<Params...>(&T::f).
    template <class F, class... D> ClassBuilder& method(const char* name, F fn, D&&... defaults) {
        static_assert(binding::Bindable<F>, "register a member function or a static function");
        info_.addMethod(MethodInfo{name, MethodBinding<T, F, sizeof...(D)>(fn, std::forward<D>(defaults)...)});
        return *this;
    }

    static const ClassInfo& build(void (*reg)(ClassBuilder<T>&)) {
        static ClassInfo info(T::className, &T::Super::staticClass(), factory(), &LiveCount<T>::value);
        ClassBuilder<T> b(info);
        reg(b);
        info.finish();
        Registry::add(info);
        return info;
    }

private:
    static ClassInfo::Factory factory() {
        if constexpr (std::is_abstract_v<T>) {
            return {};
        } else if constexpr (std::is_default_constructible_v<T>) {
            // What `create()` does with no arguments: make it, then run the designed
            // constructor body when the class (or a base) has one without arguments.
            return [] {
                auto object = std::make_shared<T>();
                if constexpr (requires(T& t) { t.construct(); }) object->construct();
                return std::static_pointer_cast<Object>(object);
            };
        } else {
            return {};
        }
    }

    ClassInfo& info_;
};

}  // namespace core

// In the class body: the dotted name and the parent class. The empty counter member keeps
// the class's count of live objects (see LiveCounter.h).
#define CORE_CLASS(T, NAME, PARENT)                                                 \
public:                                                                             \
    using Super = PARENT;                                                           \
    static constexpr const char* className = NAME;                                  \
    static const ::core::ClassInfo& staticClass();                                  \
    const ::core::ClassInfo& getClass() const override { return staticClass(); }    \
    [[no_unique_address]] ::core::LiveCounter<T, PARENT> coreLiveCounter_;

// In the class's source file, inside its namespace, followed by a body that registers
// fields and operations on the builder `b`. Registration runs at program start. The body
// is a member of a small registrar holding `b`, so a class with nothing to register by
// name can leave it empty.
#define CORE_REGISTER(T)                                                                         \
    namespace {                                                                                  \
    struct CoreRegistrar_##T {                                                                   \
        ::core::ClassBuilder<T>& b;                                                              \
        void run();                                                                              \
    };                                                                                           \
    }                                                                                            \
    const ::core::ClassInfo& T::staticClass() {                                                  \
        static const ::core::ClassInfo& info = ::core::ClassBuilder<T>::build(                   \
            [](::core::ClassBuilder<T>& builder) { CoreRegistrar_##T{builder}.run(); });         \
        return info;                                                                             \
    }                                                                                            \
    [[maybe_unused]] static const bool coreRegistered_##T = (T::staticClass(), true);            \
    void CoreRegistrar_##T::run()

// OP(T, member) for each member named.
#define CORE_PARENS ()
#define CORE_EXPAND(...) CORE_EXPAND4(CORE_EXPAND4(CORE_EXPAND4(CORE_EXPAND4(__VA_ARGS__))))
#define CORE_EXPAND4(...) CORE_EXPAND3(CORE_EXPAND3(CORE_EXPAND3(CORE_EXPAND3(__VA_ARGS__))))
#define CORE_EXPAND3(...) CORE_EXPAND2(CORE_EXPAND2(CORE_EXPAND2(CORE_EXPAND2(__VA_ARGS__))))
#define CORE_EXPAND2(...) CORE_EXPAND1(CORE_EXPAND1(CORE_EXPAND1(CORE_EXPAND1(__VA_ARGS__))))
#define CORE_EXPAND1(...) __VA_ARGS__
#define CORE_FOR_EACH(OP, T, ...) __VA_OPT__(CORE_EXPAND(CORE_FOR_EACH_HELPER(OP, T, __VA_ARGS__)))
#define CORE_FOR_EACH_HELPER(OP, T, f, ...) OP(T, f) __VA_OPT__(CORE_FOR_EACH_AGAIN CORE_PARENS(OP, T, __VA_ARGS__))
#define CORE_FOR_EACH_AGAIN() CORE_FOR_EACH_HELPER
#define CORE_FIELD_ONE(T, f) b.field(#f, &T::f);
#define CORE_SAVED_ONE(T, f) b.saved(#f, &T::f);

// Inside a CORE_REGISTER body: data members by name, and data members that are saved, in
// the order the JSON writer emits them (CORE_SAVE(T) alone: the class saves nothing).
#define CORE_ADD_FIELDS(T, ...) CORE_FOR_EACH(CORE_FIELD_ONE, T, __VA_ARGS__)
#define CORE_SAVE(T, ...) \
    b.save({});           \
    CORE_FOR_EACH(CORE_SAVED_ONE, T, __VA_ARGS__)

// The whole registration of a class whose by-name fields are plain members:
// CORE_FIELDS(Layout, x, y) registers them; CORE_SAVED(Point, x, y) registers them and
// makes them the class's saved fields, in that order.
#define CORE_FIELDS(T, ...) \
    CORE_REGISTER(T) { CORE_ADD_FIELDS(T, __VA_ARGS__) }
#define CORE_SAVED(T, ...) \
    CORE_REGISTER(T) { CORE_SAVE(T, __VA_ARGS__); }
