// Speakers' portraits by exact name, and the stock faces for everyone else.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlainRandom.h"
#include "definitions/character/PortraitNames.h"
#include "support/Draws.h"

using definitions::character::PortraitNames;

// Checks that the portrait lookup matches a speaker's name to the letter, so a trailing full stop
// or a lone space makes a different entry. Names outside the table draw one of five stock faces at
// random, which the second test pins by scripting the draw. The table keeps bare numbers as text,
// and the lookup answers with the padded picture name.
TEST(PortraitNames, ANamedSpeakerHasItsOwnFace) {
    struct Case {
        const char* name;
        const char* portrait;
    } cases[] = {{"Koth", "portrait0022"},         {"Lenny", "portrait0057"},         {"Thaddeus", "portrait0001"},
                 {"Comm Chatter", "portrait0023"}, {"Comm Chatter.", "portrait0034"}, {"Bounty Hunter", "portrait0044"},
                 {"Vellumar", "portrait0011"},     {"", "portrait0034"},              {" ", "portrait0011"},
                 {"Tri-0X1 \"Interest\"", "portrait0034"}, {"TNN [Tricorp News Network]", "portrait0014"}};
    for (const auto& c : cases) EXPECT_EQ(PortraitNames::getPortrait(c.name), c.portrait) << '"' << c.name << '"';

    const auto table = PortraitNames::get();
    EXPECT_EQ(PortraitNames::get(), table);
    EXPECT_EQ(table->size(), 434u);
    EXPECT_EQ(table->at("Koth"), "22") << "the number without leading zeros";
    for (const auto& [name, number] : *table) {
        // stoi throws on text that does not start with a number, so a malformed entry also fails
        // the test here.
        const int n = std::stoi(number);
        EXPECT_TRUE(n >= 1 && n <= 57 && n != 42 && n != 43 && n != 52) << name;
    }
}

TEST(PortraitNames, AnyoneElseGetsAStockFace) {
    const std::string stock[] = {"portrait0007", "portrait0005", "portrait0006", "portrait0017", "portrait0025"};
    for (int k = 0; k < 5; ++k) {
        // Each lookup gets its own scripted draw. With k = 1 the name "koth" misses "Koth" because
        // of its case, and index 1 of 5 gives portrait0005.
        core::PlainRandom::script({support::drawForIndex(k, 5)});
        EXPECT_EQ(PortraitNames::getPortrait(k % 2 ? "koth" : "Nobody At All"), stock[k]);
    }
    EXPECT_EQ(PortraitNames::imageName(3), "portrait0003");
}
