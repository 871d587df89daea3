// The contributors' news lines.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/Contributors.h"
#include "core/PlainRandom.h"
#include "support/Draws.h"

using base::Contributors;

TEST(Contributors, TheSentenceIsDrawnFirstAndCarriesTheName) {
    // Index 4 of 6 picks the fifth sentence, index 0 of 14 the first name. The name's draw is then
    // scripted again by itself, so the test learns the name without spelling it out.
    core::PlainRandom::script({support::drawForIndex(4, 6), support::drawForIndex(0, 14)});
    const std::string fifth = Contributors::getRandomContributorSentence();
    core::PlainRandom::script({support::drawForIndex(0, 14)});
    const std::string name = Contributors::getRandomContributor();
    // A search back from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(fifth.rfind("Street party on Sigma Khan held in favour of trader " + name + "'s recent", 0), 0u) << fifth;

    core::PlainRandom::script({support::drawForIndex(1, 6)});
    EXPECT_NE(Contributors::getRandomContributorSentence().find("outbreak.The so-called"), std::string::npos);
    core::PlainRandom::script({support::drawForIndex(5, 6)});
    EXPECT_EQ(Contributors::getRandomContributorSentence().back(), 'k') << "no closing full stop";
}

TEST(Contributors, EveryLineAndNameComesUp) {
    core::PlainRandom::seed(3);
    std::set<std::string> names, lines;
    for (int i = 0; i < 2000; ++i) {
        names.insert(Contributors::getRandomContributor());
        const std::string line = Contributors::getRandomContributorSentence();
        EXPECT_EQ(line.find("[x]"), std::string::npos);
        lines.insert(line.substr(0, 5));  // before any name
    }
    // A given name is missed in 2000 draws with a chance of (13/14)^2000, practically none.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(lines.size(), 6u);
}
