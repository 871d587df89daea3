/*
 * Splits plan text into sections and gives typed access to their values. The getters build on each
 * other: numbers() on list(), list() on text(), text() on all(). Each one records the key it is
 * asked for in used_, which finish() later compares with the keys present. Errors in a section go
 * through fail(), which names its file, line and head.
 */
#include "PlanSection.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "ToolError.h"

// Asking counts as reading, even when the value is not fetched afterwards.
bool PlanSection::has(const std::string& key) const {
    used_[key] = true;
    return values_.count(key) != 0;
}

// An empty value, as in "key=", counts as given and is returned as "".
std::string PlanSection::text(const std::string& key) const {
    const auto& values = all(key);
    if (values.empty()) fail("needs '" + key + "'");
    if (values.size() > 1) fail("'" + key + "' is given more than once");
    return values.front();
}

std::string PlanSection::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

const std::vector<std::string>& PlanSection::all(const std::string& key) const {
    // A shared empty vector, so that a reference can be returned for an absent key.
    static const std::vector<std::string> none;
    used_[key] = true;
    auto it = values_.find(key);
    return it == values_.end() ? none : it->second;
}

double PlanSection::number(const std::string& key, double fallback) const {
    if (!has(key)) return fallback;
    std::string value = text(key);
    // strtod sets errno on overflow but does not clear it, so an old error would be taken for this
    // one.
    errno = 0;
    char* end = nullptr;
    double result = std::strtod(value.c_str(), &end);
    // "12abc" stops at "a" and fails. An empty value needs its own test because end then already
    // points at the terminator; isfinite refuses "inf" and "nan".
    if (value.empty() || *end != '\0' || errno != 0 || !std::isfinite(result))
        fail("'" + key + "' must be a number, not '" + value + "'");
    return result;
}

int PlanSection::integer(const std::string& key, int fallback) const {
    double result = number(key, fallback);
    // "2.0" passes and "2.5" fails.
    if (result != std::floor(result)) fail("'" + key + "' must be a whole number");
    return static_cast<int>(result);
}

std::vector<double> PlanSection::numbers(const std::string& key) const {
    std::vector<double> out;
    for (const std::string& piece : list(key)) {
        char* end = nullptr;
        double v = std::strtod(piece.c_str(), &end);
        if (piece.empty() || *end != '\0') fail("'" + key + "' must hold numbers, not '" + piece + "'");
        out.push_back(v);
    }
    return out;
}

std::vector<std::string> PlanSection::list(const std::string& key) const {
    if (!has(key)) return {};
    std::vector<std::string> out;
    // Empty pieces are dropped, so "a,,b" gives two entries and a trailing comma does no harm.
    for (const std::string& piece : split(text(key), ','))
        if (!piece.empty()) out.push_back(piece);
    return out;
}

void PlanSection::finish() const {
    for (const auto& [key, values] : values_)
        if (!used_.count(key)) fail("unknown key '" + key + "'");
}

void PlanSection::fail(const std::string& message) const { throw ToolError(where_ + ": [" + head_ + "]: " + message); }

// Keeps empty pieces: "1,,3" gives three and an empty text gives one, so callers can count them.
std::vector<std::string> PlanSection::split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        out.push_back(trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

std::string PlanSection::trim(const std::string& text) {
    const char* blank = " \t\r\n";
    std::size_t first = text.find_first_not_of(blank);
    // Blank text must leave here, as substr would throw on npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

std::vector<PlanSection> PlanSection::parse(const std::string& text, const std::string& file) {
    std::vector<PlanSection> sections;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted too, so the reported line matches the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string line = trim(raw);
        std::string where = file + ":" + std::to_string(number);
        if (line.empty() || line[0] == '#') continue;
        if (line.find('#') != std::string::npos) throw ToolError(where + ": '#' ends a record line in the game's files");
        if (line.front() == '[') {
            if (line.back() != ']') throw ToolError(where + ": a section head is '[...]'");
            // The check above rules out a lone "[", so the length is at least 2 and size() - 2
            // cannot wrap.
            sections.emplace_back(trim(line.substr(1, line.size() - 2)), where);
            continue;
        }
        std::size_t eq = line.find('=');
        // The first "=" divides the line, so a value may itself contain one.
        if (eq == std::string::npos || eq == 0) throw ToolError(where + ": expected key=value");
        if (sections.empty()) throw ToolError(where + ": a value before the first section");
        sections.back().add(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return sections;
}
