#pragma once
// Small text helpers shared by the data-file readers.

#include <string>
#include <string_view>

namespace core {

// The blanks the data readers trim: space and the control characters 9 to 13.
inline bool isBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text without any of the characters in `dropped`.
inline std::string without(std::string_view s, std::string_view dropped) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (dropped.find(c) == std::string_view::npos) out += c;
    return out;
}

}  // namespace core
