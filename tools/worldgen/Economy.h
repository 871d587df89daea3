#pragma once
// A kind of local economy ([economy NAME] in the plan): the goods a market of that kind
// makes (cheap, for sale) and needs (dear, not for sale).

#include <string>
#include <vector>

struct Economy {
    std::string name;
    std::vector<std::string> makes, needs;
};
