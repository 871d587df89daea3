#pragma once
// Checks a content inventory ("NAME KIND" lines, see data/inventory.txt) against a data
// folder: every name must resolve as the game looks it up, frames in the given sprite
// sheets. Returns one message per problem; none means every name resolves.

#include <string>
#include <vector>

#include "ContentFolder.h"

class InventoryCheck {
public:
    static std::vector<std::string> problems(const ContentFolder& folder, const std::vector<std::string>& sheets,
                                             const std::string& inventory);

private:
    static std::string problemOf(const ContentFolder& folder, const std::string& name, const std::string& kind);
};
