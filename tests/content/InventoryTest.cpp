/*
 * Runs the inventory check twice over: on the real data folder, where no problem may be left, and
 * on small fixtures, where the outcome of each line is known beforehand. The second test guards
 * the first, since a check that let everything through would also report no problems. Both print
 * the messages returned when they fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFolder.h"
#include "InventoryCheck.h"
#include "qor/Config.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

// The frames are looked up in the sheets the game loads, not in whatever tables data/ holds.
TEST(Inventory, EveryNameTheCodeAsksForResolvesInData) {
    ContentFolder data = ContentFolder::data();
    auto inventory = data.read("inventory.txt");
    ASSERT_TRUE(inventory) << "data/inventory.txt is missing";
    const auto sheets = qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName);
    auto problems = InventoryCheck::problems(data, sheets, *inventory);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The check itself must fail for what the game could not find, kind by kind.
TEST(Inventory, ReportsEachNameThatDoesNotResolve) {
    ContentFolder fixtures(std::string(VELLUMAR_FIXTURES) + "/content");
    const auto sheets = fixtures.sheetNames();
    struct Case {
        const char* line;
        bool resolves;
    };
    // Each line is checked as an inventory of its own, so an empty result means that this very
    // name resolved. The last two lines test the form of a line: one word is too few, three are
    // too many.
    const Case cases[] = {
        {"a.png image", true},           {"b.png image", false},
        {"gfx\\a.png image", true},      {"boom0001.png image", true},
        {"boom.png frames", true},       {"a.png frames", false},
        {"click.mp3 sound", true},       {"click.ogg sound", true},
        {"noise.mp3 sound", false},      {"absent.mp3 sound", false},
        {"mini font", true},             {"nopage font", false},
        {"absent font", false},          {"mini.png file", true},
        {"absent.bmp file", false},      {"a.png picture", false},
        {"a.png", false},                {"a.png image extra", false},
    };
    for (const Case& c : cases) {
        auto problems = InventoryCheck::problems(fixtures, sheets, std::string(c.line) + "\n");
        EXPECT_EQ(problems.empty(), c.resolves) << c.line << ": " << joined(problems);
    }
    EXPECT_TRUE(InventoryCheck::problems(fixtures, sheets, "# only a comment\n\n   \n").empty());
    // The same line resolved in the loop above, where the fixture's own sheets were given. It
    // passes here only if loading the new list leaves the earlier frames out of reach.
    EXPECT_FALSE(InventoryCheck::problems(fixtures, {"interface"}, "a.png image\n").empty())
        << "a frame of a sheet the game does not load is not found";
}
