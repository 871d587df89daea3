#pragma once
// One section of a galaxy plan file: a "[head]" line followed by "key=value" lines. A key
// may repeat (news lines, adverts, names); its values keep their order. Lines that start
// with "#" are comments; a "#" anywhere else is an error, because the record files the plan
// becomes end every line at a "#".

#include <map>
#include <string>
#include <vector>

class PlanSection {
public:
    PlanSection(std::string head, std::string where) : head_(std::move(head)), where_(std::move(where)) {}

    const std::string& head() const { return head_; }
    const std::string& where() const { return where_; }  // "file:line" of the head

    void add(const std::string& key, const std::string& value) { values_[key].push_back(value); }
    bool has(const std::string& key) const;

    // The single value of key; fails when it is missing (required) or given twice.
    std::string text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    const std::vector<std::string>& all(const std::string& key) const;  // empty when absent
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const;
    std::vector<double> numbers(const std::string& key) const;           // "1, 2.5, 3"
    std::vector<std::string> list(const std::string& key) const;         // "a, b, c"

    // Fails on keys nobody read, so a typo in the plan is an error with its place.
    void finish() const;
    [[noreturn]] void fail(const std::string& message) const;

    static std::vector<PlanSection> parse(const std::string& text, const std::string& file);
    static std::vector<std::string> split(const std::string& text, char separator);
    static std::string trim(const std::string& text);

private:
    std::string head_, where_;
    std::map<std::string, std::vector<std::string>> values_;
    mutable std::map<std::string, bool> used_;
};
