/*
 * Remembers, by file stamp, what examining each kept file found, so that an unchanged file is not
 * judged again. load fills listed_ and empties asked_; verdictOn answers from listed_ or from the
 * judge and records the answer in asked_; store writes asked_ back. The calls belong in that
 * order: a store with no lookups since load drops the whole list.
 */
#include "base/SaveFolderVerdicts.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace base {

namespace {

constexpr char kSeparator = '\t';

// Succeeds when the whole text is one number that fits N: "12x", an empty field and an overflowing
// value all fail.
template <class N> bool number(const std::string& text, N& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    // getline yields no part after a final separator, so a line that ends in a tab, its verdict
    // empty, gives six parts and parse refuses it.
    for (std::string part; std::getline(in, part, kSeparator);) parts.push_back(part);
    return parts;
}

}  // namespace

void SaveFolderVerdicts::load() {
    asked_.clear();
    changed_ = false;
    const auto reading = platform::Files::readSaved(FILE_NAME, std::size_t{1} << 20);
    listed_ = reading.bytes ? read(std::string(reading.bytes->begin(), reading.bytes->end())) : List{};
}

SaveFolderVerdicts::List SaveFolderVerdicts::read(const std::string& text) {
    List list;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string name;
        Entry entry;
        // A name listed twice keeps its later line.
        if (parse(line, name, entry)) list[name] = entry;
    }
    return list;
}

std::string SaveFolderVerdicts::verdictOn(const std::string& name, const std::function<std::string()>& judge) {
    Entry now{platform::Files::stampOf(name), ""};
    const auto found = listed_.find(name);
    // The search is in listed_, not asked_: a name with no matching stamp there is judged again if
    // asked twice before store.
    if (found != listed_.end() && found->second.stamp == now.stamp) {
        now.verdict = found->second.verdict;
    } else {
        now.verdict = judge();
        // One line each: a verdict never breaks the list.
        for (char& c : now.verdict)
            if (c == '\n' || c == '\r' || c == kSeparator) c = ' ';
        changed_ = true;
    }
    asked_[name] = now;
    return now.verdict;
}

void SaveFolderVerdicts::store() {
    // A file gone since the list was written leaves it too.
    if (!changed_ && asked_.size() == listed_.size()) return;
    if (asked_.empty()) platform::Files::removeFile(FILE_NAME);
    else platform::Files::writeText(FILE_NAME, text(asked_));
    listed_ = asked_;
    changed_ = false;
}

std::string SaveFolderVerdicts::text(const List& list) {
    std::ostringstream out;
    for (const auto& [name, entry] : list) {
        const auto breaks = [](const std::string& field) {
            return field.empty() || field.find_first_of("\t\n\r") != std::string::npos;
        };
        if (breaks(name) || breaks(entry.verdict)) continue;
        const auto& s = entry.stamp;
        out << name << kSeparator << s.device << kSeparator << s.inode << kSeparator << s.size << kSeparator
            << s.modified << kSeparator << s.changed << kSeparator << entry.verdict << '\n';
    }
    return out.str();
}

bool SaveFolderVerdicts::parse(const std::string& line, std::string& name, Entry& entry) {
    const std::vector<std::string> parts = fields(line);
    // A line end of another system is not part of the verdict: such a line is judged again.
    if (parts.size() != 7 || parts[0].empty() || parts[6].empty() || line.find('\r') != std::string::npos) return false;
    auto& s = entry.stamp;
    // The text has no field for present, so it is set here for the stamp comparison in verdictOn.
    s.present = true;
    // name and entry are filled before the numbers are checked, so the caller may use them only
    // when the result is true.
    name = parts[0];
    entry.verdict = parts[6];
    return number(parts[1], s.device) && number(parts[2], s.inode) && number(parts[3], s.size) &&
           number(parts[4], s.modified) && number(parts[5], s.changed);
}

}  // namespace base
