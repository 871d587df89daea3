/*
 * Keeps a map of texts in a file as one flat JSON object. getLocal reads the file through decode,
 * callers change data in memory, and flush writes the whole map back through encode, so changes
 * not flushed are lost with the object. Parsing goes left to right without backtracking:
 * FlatReader moves a single index, i_, and a failure is reported with where that index stood.
 */
#include "platform/SharedObject.h"

#include "core/Text.h"
#include "platform/Files.h"

namespace platform {

namespace {

std::string quote(const std::string& s) {
    std::string out;
    core::appendJsonString(out, s);
    return out;
}

// A reader for exactly what encode writes (and white space around it).
class FlatReader {
public:
    explicit FlatReader(const std::string& text) : t_(text) {}

    // Keys and values must both be quoted text, so a number, null or nested object fails. After a
    // comma another key is needed, which makes {"a":"1",} an error.
    bool read(std::map<std::string, std::string>& out, std::string& error) {
        skip();
        if (!eat('{')) return fail(error, "expected {");
        skip();
        if (eat('}')) return end(error);
        for (;;) {
            std::string key, value;
            skip();
            if (!readString(key)) return fail(error, "expected a text key");
            skip();
            if (!eat(':')) return fail(error, "expected :");
            skip();
            if (!readString(value)) return fail(error, "expected a text value");
            // A key met twice keeps its later value.
            out[key] = value;
            skip();
            if (eat('}')) return end(error);
            if (!eat(',')) return fail(error, "expected , or }");
        }
    }

private:
    bool end(std::string& error) {
        skip();
        return i_ == t_.size() || fail(error, "unexpected text after the object");
    }
    bool fail(std::string& error, const char* what) {
        error = std::string(what) + " at position " + std::to_string(i_);
        return false;
    }
    void skip() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    bool eat(char c) {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool readString(std::string& out) {
        if (!eat('"')) return false;
        while (i_ < t_.size()) {
            char c = t_[i_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) return false;
            char e = t_[i_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (i_ + 4 > t_.size()) return false;
                    unsigned code = 0;
                    for (int k = 0; k < 4; ++k) {
                        char h = t_[i_++];
                        // Each hex digit fills the four low bits: 0041 goes 0, 0, 4, then 4 * 16 +
                        // 1 = 65, the letter A.
                        code <<= 4;
                        if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
                        else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
                        else return false;
                    }
                    core::appendUtf8(out, code);
                    break;
                }
                default: out += e;
            }
        }
        return false;
    }

    // Not a copy: the text must outlive the reader.
    const std::string& t_;
    std::size_t i_ = 0;
};

}  // namespace

std::string SharedObject::encode(const std::map<std::string, std::string>& values) {
    std::string out = "{";
    bool first = true;
    // The map iterates in key order, so equal stores give the same text.
    for (const auto& [k, v] : values) {
        if (!first) out += ",";
        first = false;
        out += quote(k) + ":" + quote(v);
    }
    return out + "}";
}

bool SharedObject::decode(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    // Filled aside, so that a failed read leaves the caller's map as it was.
    std::map<std::string, std::string> values;
    if (!FlatReader(text).read(values, error)) return false;
    out = std::move(values);
    return true;
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name, const std::string&) {
    auto so = std::make_shared<SharedObject>();
    so->fileName_ = name + ".shared.json";
    std::string path = Files::saveDir() + "/" + so->fileName_;
    // When no text is read, the store and loadError_ both stay empty; only a failed decode sets a
    // reason.
    if (auto text = Files::readText(path)) {
        if (!decode(*text, so->data, so->loadError_)) so->loadError_ = so->fileName_ + ": " + so->loadError_;
    }
    return so;
}

bool SharedObject::flush() { return Files::writeText(Files::saveDir() + "/" + fileName_, encode(data)); }

void SharedObject::clear() {
    data.clear();
    Files::removeFile(fileName_);
}

}  // namespace platform
