#pragma once
// A value of any kind, as the engine's by-name access, the JSON codec and the entities'
// `vars` maps need it. Arrays, maps and objects are held by reference, so copies of a
// Dynamic share them (like the values the game's data model was written for).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace core {

class Object;
class Dynamic;
class DynMap;
using DynArray = std::vector<Dynamic>;
using Function = std::function<Dynamic(const std::vector<Dynamic>&)>;

class Dynamic {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Map, Object, Function };

    Dynamic() = default;
    Dynamic(std::nullptr_t) {}
    Dynamic(bool b) : value_(b) {}
    Dynamic(int i) : value_(i) {}
    Dynamic(double d) : value_(d) {}
    Dynamic(const char* s) : value_(std::string(s)) {}
    Dynamic(std::string s) : value_(std::move(s)) {}
    Dynamic(std::string_view s) : value_(std::string(s)) {}
    Dynamic(std::shared_ptr<DynArray> a);
    Dynamic(std::shared_ptr<DynMap> m);
    Dynamic(std::shared_ptr<Object> o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_same_v<Object, T>>>
    Dynamic(std::shared_ptr<T> o) : Dynamic(std::static_pointer_cast<Object>(std::move(o))) {}
    Dynamic(Function f);

    // Numbers of other integral or floating types become Int or Double.
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                                                !std::is_same_v<T, int> && !std::is_same_v<T, double>>>
    Dynamic(T n) {
        if constexpr (std::is_floating_point_v<T>) value_ = static_cast<double>(n);
        else value_ = static_cast<int>(n);
    }

    static Dynamic newArray();
    static Dynamic newMap();

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isFunction() const { return kind() == Kind::Function; }

    // Conversions with the game's rules: numbers truncate toward zero into integers,
    // text that does not begin with a number reads as 0, null reads as 0 / false / "".
    bool asBool() const;
    int asInt() const;
    double asNumber() const;
    // The text form: "%.10g" for floats, plain decimal for integers, "null" for null.
    std::string toString() const;
    // The text itself when this is a string, else the empty text.
    const std::string& str() const;

    std::shared_ptr<DynArray> arrayPtr() const;
    std::shared_ptr<DynMap> mapPtr() const;
    std::shared_ptr<Object> object() const;
    template <class T> std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(object()); }
    const Function* function() const;

    // Array and map conveniences; reading past the end or a missing key gives null,
    // on a value of another kind too.
    std::size_t size() const;
    Dynamic at(std::size_t i) const;
    Dynamic get(std::string_view key) const;
    void push(Dynamic v);
    void set(std::string_view key, Dynamic v);

    Dynamic call(const std::vector<Dynamic>& args = {}) const;

    // Scalars compare by value (an Int equals the Double of the same value), arrays,
    // maps, objects and functions by identity.
    bool operator==(const Dynamic& o) const;
    bool operator!=(const Dynamic& o) const { return !(*this == o); }

private:
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<DynArray>,
                 std::shared_ptr<DynMap>, std::shared_ptr<Object>, std::shared_ptr<Function>>
        value_;
};

// A text-keyed map that keeps its keys in insertion order (plain JSON objects, hashes).
class DynMap {
public:
    bool exists(std::string_view key) const { return find(key) != nullptr; }
    Dynamic get(std::string_view key) const;
    const Dynamic* find(std::string_view key) const;
    Dynamic* find(std::string_view key);
    void set(std::string_view key, Dynamic v);
    bool remove(std::string_view key);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    const std::vector<std::pair<std::string, Dynamic>>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<std::string, Dynamic>> entries_;
};

}  // namespace core
