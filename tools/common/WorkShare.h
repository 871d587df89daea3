#pragma once
// A run's share of a tool's work, "--part K/N": of the items in their order, the Kth, the
// (K+N)th and so on (K counts from 0), so that N runs side by side make every item once.
// Items are shared by their place, not their weight: a list of many similar items spreads
// evenly.

#include <cstddef>
#include <string>

class WorkShare {
public:
    static WorkShare parse(const std::string& text);

    bool takes(std::size_t index) const { return index % count_ == part_; }

private:
    std::size_t part_ = 0, count_ = 1;
};
