#pragma once
// Small text helpers shared by the data-file readers and the JSON writers.

#include <string>
#include <string_view>
#include <vector>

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

// The pieces between the separators, empty ones included ("a,,b" gives "a", "", "b"); an
// empty separator gives every byte as a piece. The pieces point into the text.
inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (separator.empty()) {
        for (std::size_t i = 0; i < text.size(); ++i) pieces.push_back(text.substr(i, 1));
        return pieces;
    }
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A code point (up to 0x10FFFF) as UTF-8.
inline void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((code >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text as a quoted JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8
// text reads back as the same bytes. Runs of bytes that need no escape go in at once: the
// JSON writer spends most of its time here.
inline void appendJsonString(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    const auto plain = [](unsigned char byte) { return byte >= 0x20 && byte != '"' && byte != '\\'; };
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
        out.append(text.data() + i, run - i);
        if (run == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[run]);
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
        }
        i = run + 1;
    }
    out += '"';
}

// The text with its ASCII capitals in lower case (game texts are compared without case).
inline std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Every occurrence of `from` (not empty) replaced by `to`, left to right.
inline std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (auto at = s.find(from); !from.empty() && at != std::string_view::npos; at = s.find(from, start)) {
        out.append(s.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}

}  // namespace core
