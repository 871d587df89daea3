#pragma once
// One line of a recipe file: "NAME KIND key=value key=value ...". The content tools read
// every picture, sound and font they make from such lines, so adding content is adding a
// line. Each getter marks its key as used; finish() rejects keys nobody asked for, so a
// typo in a recipe is an error with its file and line instead of a silent default.

#include <map>
#include <set>
#include <string>

class RecipeLine {
public:
    RecipeLine(std::string file, int lineNumber, std::string name, std::string kind);

    const std::string& name() const { return name_; }
    const std::string& kind() const { return kind_; }
    std::string where() const;  // "file:line"

    void set(const std::string& key, const std::string& value);  // throws on a repeated key
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    double number(const std::string& key, double fallback) const;
    double number(const std::string& key, double fallback, double low, double high) const;
    int integer(const std::string& key, int fallback, int low, int high) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    bool flag(const std::string& key, bool fallback) const;  // yes/no, true/false, 1/0

    void finish() const;  // throws when a key was never read

    [[noreturn]] void fail(const std::string& message) const;

private:
    const std::string* find(const std::string& key) const;

    std::string file_;
    int lineNumber_;
    std::string name_;
    std::string kind_;
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> used_;
};
