/*
 * Parses JSON text by recursive descent into a tree of JsonLite values and looks up fields in it.
 * A single position moves forward through the text: value() picks a branch by the next character,
 * and object() and array() call it again for what they hold. The first error throws a
 * runtime_error with the byte position, so a caller gets a whole tree or none.
 */
#include "JsonLite.h"

#include <cstdlib>
#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    JsonLite document() {
        JsonLite v = value();
        space();
        if (at_ != s_.size()) fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error("JSON: " + why + " at byte " + std::to_string(at_));
    }
    void space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    // Skips blanks before it looks, and they stay skipped even when the character does not match.
    bool take(char c) {
        space();
        if (at_ < s_.size() && s_[at_] == c) { ++at_; return true; }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }
    // Compares just the letters of the word: "truex" matches "true", and the leftover x then fails
    // in whatever reads next.
    bool word(const char* w) {
        std::string t(w);
        if (s_.compare(at_, t.size(), t) != 0) return false;
        at_ += t.size();
        return true;
    }

    JsonLite value() {
        space();
        if (at_ >= s_.size()) fail("unexpected end");
        JsonLite v;
        char c = s_[at_];
        if (c == '{') { v.kind = JsonLite::Kind::object; object(v); }
        else if (c == '[') { v.kind = JsonLite::Kind::array; array(v); }
        else if (c == '"') { v.kind = JsonLite::Kind::text; v.text = string(); }
        else if (word("true")) { v.kind = JsonLite::Kind::boolean; v.flag = true; }
        else if (word("false")) { v.kind = JsonLite::Kind::boolean; }
        else if (word("null")) {}
        else { v.kind = JsonLite::Kind::number; v.number = number(); }
        return v;
    }
    void object(JsonLite& v) {
        expect('{');
        if (take('}')) return;
        // A comma commits to another key, so {"a":1,} fails with "expected a string". Repeated
        // keys are all kept in order, and field() finds the first.
        do {
            space();
            std::string key = string();
            expect(':');
            v.fields.emplace_back(key, value());
        } while (take(','));
        expect('}');
    }
    void array(JsonLite& v) {
        expect('[');
        if (take(']')) return;
        do v.items.push_back(value());
        while (take(','));
        expect(']');
    }
    std::string string() {
        if (at_ >= s_.size() || s_[at_] != '"') fail("expected a string");
        std::string out;
        // Starts on the opening quote and steps past it. After a backslash the next character is
        // consumed at once, so an escaped quote does not end the string; text that ends there
        // falls through to the check for an unterminated string.
        for (++at_; at_ < s_.size() && s_[at_] != '"'; ++at_) {
            char c = s_[at_];
            if (c != '\\') { out += c; continue; }
            if (++at_ >= s_.size()) break;
            switch (s_[at_]) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': fail("\\u escapes are not read here");
                default: out += s_[at_];
            }
        }
        if (at_ >= s_.size()) fail("unterminated string");
        ++at_;
        return out;
    }
    double number() {
        const char* start = s_.c_str() + at_;
        char* end = nullptr;
        // strtod finds where the number ends: in "[12.5]" it reads four characters and the
        // position moves from 1 to 5. No progress means that no value starts here, as after the
        // comma in "[1,]".
        double d = std::strtod(start, &end);
        if (end == start) fail("expected a value");
        at_ += static_cast<std::size_t>(end - start);
        return d;
    }

    // A reference, so the text must outlive the Reader; parse() uses it within a single
    // expression.
    const std::string& s_;
    std::size_t at_ = 0;
};

}  // namespace

// Null when this is not an object or lacks the key. The pointer leads into this value's own
// fields, so it must not outlive them.
const JsonLite* JsonLite::field(const std::string& key) const {
    if (kind != Kind::object) return nullptr;
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

// A missing field, or one that is not a number, reads as 0; use field() to tell it from a real 0.
double JsonLite::numberAt(const std::string& key) const {
    const JsonLite* f = field(key);
    return f && f->kind == Kind::number ? f->number : 0;
}

JsonLite JsonLite::parse(const std::string& text) { return Reader(text).document(); }
