/*
 * Converts, prints, compares and indexes a value whose kind is known only at run time. The
 * operations test which variant alternative is active before reading it, and indexing, changing or
 * calling a value of an unsuitable kind gives null or does nothing. Text and numbers are converted
 * by the helpers of core/Number.h, while named access to an object goes through getField and
 * setField. A map is a vector of pairs searched from the front, which is how it keeps insertion
 * order.
 */
#include "core/Dynamic.h"

#include "core/Number.h"
#include "core/Object.h"

namespace core {

namespace {
// str() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
}

// A null pointer leaves value_ at its Null alternative, so a value built here as an Array has a
// vector behind it, and size(), at() and push() dereference without a check.
Dynamic::Dynamic(std::shared_ptr<DynArray> a) {
    if (a) value_ = std::move(a);
}
Dynamic::Dynamic(std::shared_ptr<DynMap> m) {
    if (m) value_ = std::move(m);
}
Dynamic::Dynamic(std::shared_ptr<Object> o) {
    if (o) value_ = std::move(o);
}
// The function sits behind a shared_ptr, so copies share one callable and operator== can compare
// by identity. An empty Function becomes Null.
Dynamic::Dynamic(Function f) {
    if (f) value_ = std::make_shared<Function>(std::move(f));
}

Dynamic Dynamic::newArray() { return Dynamic(std::make_shared<DynArray>()); }
Dynamic Dynamic::newMap() { return Dynamic(std::make_shared<DynMap>()); }

bool Dynamic::asBool() const {
    switch (kind()) {
        case Kind::Null: return false;
        case Kind::Bool: return std::get<bool>(value_);
        case Kind::Int: return std::get<int>(value_) != 0;
        case Kind::Double: {
            double d = std::get<double>(value_);
            // NaN is the one value unequal to itself, so d == d makes it read as false.
            return d != 0 && d == d;
        }
        case Kind::String: {
            const auto& s = std::get<std::string>(value_);
            // Besides the two words, text is true when it starts with a nonzero number: "2 apples"
            // gives 2 and is true, while "yes" and "0" give 0 and are false.
            return s == "true" || (s != "false" && parseLeadingNumber(s) != 0);
        }
        // Arrays, maps, objects and functions are true even when empty.
        default: return true;
    }
}

double Dynamic::asNumber() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
        case Kind::Int: return std::get<int>(value_);
        case Kind::Double: return std::get<double>(value_);
        case Kind::String: return parseLeadingNumber(std::get<std::string>(value_));
        default: return 0;
    }
}

int Dynamic::asInt() const {
    if (isInt()) return std::get<int>(value_);
    // Other kinds pass through double, so the text "3.9" becomes 3.9 and then 3.
    return toInt32(asNumber());
}

std::string Dynamic::toString() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return std::get<bool>(value_) ? "true" : "false";
        case Kind::Int: return intToText(std::get<int>(value_));
        case Kind::Double: return numberToText(std::get<double>(value_));
        case Kind::String: return std::get<std::string>(value_);
        // Elements print through their own toString(), with text unquoted: the array of "a" and 1
        // gives [a,1].
        case Kind::Array: {
            std::string out = "[";
            const auto& a = *std::get<std::shared_ptr<DynArray>>(value_);
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ",";
                out += a[i].toString();
            }
            return out + "]";
        }
        case Kind::Map: {
            std::string out = "{";
            bool first = true;
            for (const auto& [k, v] : *std::get<std::shared_ptr<DynMap>>(value_)) {
                if (!first) out += ", ";
                first = false;
                out += k + " => " + v.toString();
            }
            return out + "}";
        }
        case Kind::Object: return std::get<std::shared_ptr<Object>>(value_)->toString();
        case Kind::Function: return "<function>";
    }
    return "null";
}

const std::string& Dynamic::str() const { return isString() ? std::get<std::string>(value_) : kEmpty; }

std::shared_ptr<DynArray> Dynamic::arrayPtr() const {
    return isArray() ? std::get<std::shared_ptr<DynArray>>(value_) : nullptr;
}
std::shared_ptr<DynMap> Dynamic::mapPtr() const {
    return isMap() ? std::get<std::shared_ptr<DynMap>>(value_) : nullptr;
}
std::shared_ptr<Object> Dynamic::object() const {
    return isObject() ? std::get<std::shared_ptr<Object>>(value_) : nullptr;
}
// The pointer is borrowed and stays valid only while some Dynamic still holds this function.
const Function* Dynamic::function() const {
    return isFunction() ? std::get<std::shared_ptr<Function>>(value_).get() : nullptr;
}

std::size_t Dynamic::size() const {
    if (isArray()) return std::get<std::shared_ptr<DynArray>>(value_)->size();
    if (isMap()) return std::get<std::shared_ptr<DynMap>>(value_)->size();
    // Text is measured in bytes, not characters.
    if (isString()) return std::get<std::string>(value_).size();
    return 0;
}

Dynamic Dynamic::at(std::size_t i) const {
    if (!isArray()) return {};
    const auto& a = *std::get<std::shared_ptr<DynArray>>(value_);
    return i < a.size() ? a[i] : Dynamic();
}

Dynamic Dynamic::get(std::string_view key) const {
    if (isMap()) return std::get<std::shared_ptr<DynMap>>(value_)->get(key);
    if (isObject()) return getField(*std::get<std::shared_ptr<Object>>(value_), key);
    return {};
}

void Dynamic::push(Dynamic v) {
    if (isArray()) std::get<std::shared_ptr<DynArray>>(value_)->push_back(std::move(v));
}

// The map or object is shared, so every copy of this value sees the change. setField's false for
// an unknown field is dropped here.
void Dynamic::set(std::string_view key, Dynamic v) {
    if (isMap()) std::get<std::shared_ptr<DynMap>>(value_)->set(key, std::move(v));
    else if (isObject()) setField(*std::get<std::shared_ptr<Object>>(value_), key, v);
}

Dynamic Dynamic::call(const std::vector<Dynamic>& args) const {
    const Function* f = function();
    return f ? (*f)(args) : Dynamic();
}

bool Dynamic::operator==(const Dynamic& o) const {
    // Numbers are compared before kinds, otherwise Int 1 and Double 1.0 would differ. Null and 0
    // still differ, as do true and 1.
    if (isNumber() && o.isNumber()) return asNumber() == o.asNumber();
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Null: return true;
        case Kind::Bool: return std::get<bool>(value_) == std::get<bool>(o.value_);
        case Kind::String: return std::get<std::string>(value_) == std::get<std::string>(o.value_);
        default: return value_ == o.value_;  // shared pointers: identity
    }
}

const Dynamic* DynMap::find(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

// The pointer refers into entries_, so adding or removing a key may invalidate it.
Dynamic* DynMap::find(std::string_view key) {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

Dynamic DynMap::get(std::string_view key) const {
    const Dynamic* v = find(key);
    return v ? *v : Dynamic();
}

// A key already present keeps its place and only its value changes: setting a, b, then a again
// leaves the order a, b.
void DynMap::set(std::string_view key, Dynamic v) {
    if (Dynamic* slot = find(key)) *slot = std::move(v);
    else entries_.emplace_back(std::string(key), std::move(v));
}

bool DynMap::remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // erase invalidates the iterator, so the loop must end here; set() keeps keys unique,
            // so no second match remains.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace core
