#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFolder.h"
#include "InventoryCheck.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(Inventory, EveryNameTheCodeAsksForResolvesInData) {
    ContentFolder data = ContentFolder::data();
    auto inventory = data.read("inventory.txt");
    ASSERT_TRUE(inventory) << "data/inventory.txt is missing";
    auto problems = InventoryCheck::problems(data, *inventory);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The check itself must fail for what the game could not find, kind by kind.
TEST(Inventory, ReportsEachNameThatDoesNotResolve) {
    ContentFolder fixtures(std::string(VELLUMAR_FIXTURES) + "/content");
    struct Case {
        const char* line;
        bool resolves;
    };
    const Case cases[] = {
        {"a.png image", true},           {"b.png image", false},
        {"boom.png frames", true},       {"a.png frames", false},
        {"click.mp3 sound", true},       {"click.ogg sound", true},
        {"noise.mp3 sound", false},      {"absent.mp3 sound", false},
        {"mini font", true},             {"nopage font", false},
        {"absent font", false},          {"mini.png file", true},
        {"absent.bmp file", false},      {"a.png picture", false},
        {"a.png", false},                {"a.png image extra", false},
    };
    for (const Case& c : cases) {
        auto problems = InventoryCheck::problems(fixtures, std::string(c.line) + "\n");
        EXPECT_EQ(problems.empty(), c.resolves) << c.line << ": " << joined(problems);
    }
    EXPECT_TRUE(InventoryCheck::problems(fixtures, "# only a comment\n\n   \n").empty());
}
