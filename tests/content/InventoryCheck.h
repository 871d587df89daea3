#pragma once
// Checks a content inventory ("NAME KIND" lines, see data/inventory.txt) against a data
// folder: every name must resolve as the game would look it up. Returns one message per
// problem; none means every name resolves.

#include <string>
#include <vector>

#include "ContentFolder.h"

class InventoryCheck {
public:
    static std::vector<std::string> problems(const ContentFolder& folder, const std::string& inventory);

private:
    static std::string animationFrame(const std::string& name, int index);
};
