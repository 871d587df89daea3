#pragma once
// Conversion of typed field values to and from Dynamic, with the game's rules: integer
// fields truncate toward zero, text that does not begin with a number reads as 0, a
// number set into a text field becomes its "%.10g" text, lists and maps convert item by
// item, and an object of the wrong class reads as null.
//
// Each conversion also names the kind of value a read gives (`kind`), and, where it holds
// them, the type of its items (`Item`) or the class of its object (`Class`): the class
// registry keeps these with each field, so tools can tell what a field holds without
// reading it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Dynamic.h"
#include "core/Number.h"

namespace core {

template <class T, class Enable = void> struct Convert;

template <> struct Convert<Dynamic> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Null;  // any kind
    static Dynamic to(const Dynamic& v) { return v; }
    static Dynamic from(const Dynamic& v) { return v; }
};

template <> struct Convert<bool> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Bool;
    static Dynamic to(bool v) { return v; }
    static bool from(const Dynamic& v) { return v.asBool(); }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // Integers wider than a 32-bit int, or unsigned ones, read as floats.
    static constexpr bool fitsInt = sizeof(T) < sizeof(int) || std::is_same_v<T, int>;
    static constexpr Dynamic::Kind kind = fitsInt ? Dynamic::Kind::Int : Dynamic::Kind::Double;
    static Dynamic to(T v) {
        if constexpr (fitsInt) return static_cast<int>(v);
        else return static_cast<double>(v);
    }
    static T from(const Dynamic& v) {
        if constexpr (std::is_same_v<T, int>) return v.asInt();
        else if constexpr (std::is_same_v<T, std::uint32_t>) return static_cast<std::uint32_t>(v.asInt());
        else return static_cast<T>(v.asInt());
    }
};

template <class T> struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Double;
    static Dynamic to(T v) { return static_cast<double>(v); }
    static T from(const Dynamic& v) { return static_cast<T>(v.asNumber()); }
};

template <> struct Convert<std::string> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::String;
    static Dynamic to(const std::string& v) { return v; }
    static std::string from(const Dynamic& v) { return v.isNull() ? std::string() : v.toString(); }
};

template <class T> struct Convert<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Object;
    using Class = T;
    static Dynamic to(const std::shared_ptr<T>& v) { return Dynamic(v); }
    static std::shared_ptr<T> from(const Dynamic& v) { return v.as<T>(); }
};

template <class T> struct Convert<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Object;
    using Class = T;
    static Dynamic to(const std::weak_ptr<T>& v) { return Dynamic(v.lock()); }
    static std::weak_ptr<T> from(const Dynamic& v) { return v.as<T>(); }
};

// Plain maps and arrays held by reference (a record's values, a chain's lists) pass through
// as they are, so a by-name read shares them with the object.
template <> struct Convert<std::shared_ptr<DynMap>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Map;
    static Dynamic to(const std::shared_ptr<DynMap>& v) { return Dynamic(v); }
    static std::shared_ptr<DynMap> from(const Dynamic& v) { return v.mapPtr(); }
};

template <> struct Convert<std::shared_ptr<DynArray>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    static Dynamic to(const std::shared_ptr<DynArray>& v) { return Dynamic(v); }
    static std::shared_ptr<DynArray> from(const Dynamic& v) { return v.arrayPtr(); }
};

template <class T> struct Convert<std::vector<T>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    using Item = T;
    static Dynamic to(const std::vector<T>& v) {
        auto a = std::make_shared<DynArray>();
        a->reserve(v.size());
        for (const auto& item : v) a->push_back(Convert<T>::to(item));
        return Dynamic(a);
    }
    static std::vector<T> from(const Dynamic& v) {
        std::vector<T> out;
        if (auto a = v.arrayPtr()) {
            out.reserve(a->size());
            for (const auto& item : *a) out.push_back(Convert<T>::from(item));
        }
        return out;
    }
};

// Typed lists shared by reference (an entity's extra vertices, its children) read as a new
// array of their items, null when there is no list; setting one makes a new list of the
// array's items, or no list when the value is not an array.
template <class T> struct Convert<std::shared_ptr<std::vector<T>>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    using Item = T;
    static Dynamic to(const std::shared_ptr<std::vector<T>>& v) {
        return v ? Convert<std::vector<T>>::to(*v) : Dynamic();
    }
    static std::shared_ptr<std::vector<T>> from(const Dynamic& v) {
        return v.isArray() ? std::make_shared<std::vector<T>>(Convert<std::vector<T>>::from(v)) : nullptr;
    }
};

// Text-keyed maps become plain maps; integer-keyed maps become arrays of their values,
// as the JSON writer saves them, and read back keyed 0, 1, 2, ...
template <class T> struct Convert<std::map<std::string, T>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Map;
    using Item = T;
    static Dynamic to(const std::map<std::string, T>& v) {
        auto m = std::make_shared<DynMap>();
        for (const auto& [k, item] : v) m->set(k, Convert<T>::to(item));
        return Dynamic(m);
    }
    static std::map<std::string, T> from(const Dynamic& v) {
        std::map<std::string, T> out;
        if (auto m = v.mapPtr())
            for (const auto& [k, item] : *m) out[k] = Convert<T>::from(item);
        return out;
    }
};

template <class T> struct Convert<std::map<int, T>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Array;
    using Item = T;
    static Dynamic to(const std::map<int, T>& v) {
        auto a = std::make_shared<DynArray>();
        for (const auto& entry : v) a->push_back(Convert<T>::to(entry.second));
        return Dynamic(a);
    }
    static std::map<int, T> from(const Dynamic& v) {
        std::map<int, T> out;
        if (auto a = v.arrayPtr())
            for (std::size_t i = 0; i < a->size(); ++i) out[static_cast<int>(i)] = Convert<T>::from((*a)[i]);
        return out;
    }
};

template <> struct Convert<std::function<void()>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Function;
    static Dynamic to(const std::function<void()>& f) {
        if (!f) return {};
        return Dynamic(Function([f](const std::vector<Dynamic>&) {
            f();
            return Dynamic();
        }));
    }
    static std::function<void()> from(const Dynamic& v) {
        if (!v.isFunction()) return {};
        return [v] { v.call(); };
    }
};

template <class T> Dynamic toDynamic(const T& v) { return Convert<T>::to(v); }
template <class T> T fromDynamic(const Dynamic& v) { return Convert<T>::from(v); }

}  // namespace core
