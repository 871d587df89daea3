/*
 * Turns walk steps into lines of text and back. parse checks each line's verb and argument count
 * against one table, load gathers the steps of a whole file, and textOf writes steps out one to a
 * line, so that steps which came from parse read back the same. What an argument means is not
 * checked until a caller asks for it.
 */
#include "WalkStep.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace saves {

namespace {

// The number of arguments of each verb.
const std::map<std::string, std::size_t>& verbs() {
    // parse throws on a verb that is not here or has another count; save-fail takes 2, its K and
    // its ERRNO.
    static const std::map<std::string, std::size_t> table = {
        {"new", 1},      {"play", 1},    {"delete", 1},  {"save", 0},     {"save-kill", 1}, {"save-fail", 2},
        {"second", 1},   {"quit", 0},    {"full", 0},    {"room", 0},     {"start", 0},     {"start-kill", 1},
        {"start-fail", 2}, {"remove", 1}, {"truncate", 2}, {"corrupt", 2}, {"append", 2},    {"lock", 1},
        {"unlock", 1},   {"folder", 1},  {"dangle", 1},  {"replace", 1},  {"touch", 1},      {"rewrite", 2},
        {"nolock", 1},   {"lockable", 0},
    };
    return table;
}

}  // namespace

std::string WalkStep::text() const {
    std::string line = verb;
    for (const std::string& a : args) line += " " + a;
    return line;
}

WalkStep WalkStep::parse(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    WalkStep step;
    if (!(in >> step.verb)) return step;
    for (std::string word; in >> word;) step.args.push_back(word);
    const auto known = verbs().find(step.verb);
    if (known == verbs().end()) throw std::invalid_argument("not a step: " + line);
    if (known->second != step.args.size()) throw std::invalid_argument("wrong number of arguments: " + line);
    return step;
}

std::vector<WalkStep> WalkStep::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("cannot read " + path);
    std::vector<WalkStep> steps;
    for (std::string line; std::getline(in, line);)
        if (WalkStep step = parse(line); !step.verb.empty()) steps.push_back(std::move(step));
    return steps;
}

const std::string& WalkStep::arg(std::size_t i) const { return args.at(i); }

// A word such as "abc" passes parse and throws only here; "12x" gives 12.
int WalkStep::number(std::size_t i) const { return std::stoi(args.at(i)); }

std::string textOf(const std::vector<WalkStep>& steps) {
    std::string text;
    for (const WalkStep& step : steps) text += step.text() + "\n";
    return text;
}

}  // namespace saves
