#pragma once
// Hashing for maps keyed by text that are searched with a string_view or a literal: the
// search hashes the characters where they are, so finding a name builds no string.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Convert.h"

namespace core {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// A hashed map from text to V that finds a key given as std::string, string_view or literal.
template <class V> using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

// A hashed map reads and writes by name like an ordered one; the plain object made from it
// lists its members in the map's own order.
template <class T> struct Convert<TextMap<T>> {
    static constexpr Dynamic::Kind kind = Dynamic::Kind::Map;
    using Item = T;
    static Dynamic to(const TextMap<T>& v) {
        auto m = std::make_shared<DynMap>();
        for (const auto& [k, item] : v) m->set(k, Convert<T>::to(item));
        return Dynamic(m);
    }
    static TextMap<T> from(const Dynamic& v) {
        TextMap<T> out;
        if (auto m = v.mapPtr())
            for (const auto& [k, item] : *m) out[k] = Convert<T>::from(item);
        return out;
    }
};

}  // namespace core
