// Texts by section and key: plain keys, numbered alternatives picked at random without
// repeats, matched pairs and defaults.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/Quotes.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using definitions::Quotes;
using support::drawForIndex;

namespace {

// Writes a small "quotes.dat" into a data folder of the test's own and reads it through the Quotes
// singleton. Where the choice matters, a test scripts the random draws; elsewhere it draws many
// times and looks at what came up. A random pick leaves its index in lastRand, and get leaves its
// section and key in lastPair; getMatchedPair builds on both, so it has to follow the get it
// belongs to.
class QuotesTest : public ::testing::Test {
protected:
    support::DataFolder data;
    std::shared_ptr<Quotes> quotes(const std::string& text) {
        data.write("quotes.dat", text);
        return Quotes::getSingleton();
    }
};

}  // namespace

TEST_F(QuotesTest, APlainKeyWinsOverItsAlternativesAndLeavesThePickAlone) {
    auto q = quotes("[misc]\ngreeting=Hello\ngreeting1=Hi\ngreeting2=Hey\nempty=\nempty1= Spaced \n");
    // A value set by hand, which picks between the two greetings would hardly leave at 1 five
    // times running.
    q->lastRand = 1;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q->get("misc", "greeting"), "Hello");
    EXPECT_EQ(q->lastRand, 1);
    EXPECT_EQ(q->get("misc", "empty"), "Spaced") << "an empty key counts as missing; alternatives are trimmed";
    EXPECT_EQ(q->lastPair, "misc,empty");
}

TEST_F(QuotesTest, AlternativesStopAtTheFirstGap) {
    auto q = quotes("[s]\nk1=one\nk2=two\nk4=four\n");
    std::set<std::string> seen;
    // Sixty draws make it practically certain that both reachable texts turn up; k4 is out of
    // reach because k3 is missing.
    for (int i = 0; i < 60; ++i) seen.insert(q->get("s", "k"));
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two"}));
}

TEST_F(QuotesTest, ThreeOrMoreAlternativesNeverRepeatTheLastPick) {
    auto q = quotes("[s]\nk1=a\nk2=b\nk3=c\npair1=x\npair2=y\n");
    // The script offers index 0 and then index 1, so the answer "b" shows that the first draw was
    // refused and another made.
    core::PlainRandom::script({drawForIndex(0, 3), drawForIndex(1, 3)});
    EXPECT_EQ(q->get("s", "k"), "b") << "the first pick of a run never takes index 0 of a set of three";
    std::string last = "b";
    for (int i = 0; i < 40; ++i) {
        std::string next = q->get("s", "k");
        EXPECT_NE(next, last);
        last = next;
    }
    // Two alternatives may repeat.
    core::PlainRandom::script({drawForIndex(1, 2), drawForIndex(1, 2)});
    // Index 1 comes up twice and is taken twice, where a set of three would draw again.
    EXPECT_EQ(q->get("s", "pair"), "y");
    EXPECT_EQ(q->get("s", "pair"), "y");
}

TEST_F(QuotesTest, AMatchedPairTakesThePreviousIndex) {
    auto q = quotes("[spotted]\ngalaxytitle1=T1\ngalaxytitle2=T2\ngalaxytitle3=T3\ngalaxy1=A\ngalaxy2=B\ngalaxy3=C\n"
                    "short1=only\n");
    core::PlainRandom::script({drawForIndex(2, 3)});
    EXPECT_EQ(q->get("spotted", "galaxytitle"), "T3");
    // The title was drawn at index 2, so its partner is the text at index 2 of the other set, "C".
    EXPECT_EQ(q->getMatchedPair("spotted", "galaxy"), "C");
    EXPECT_EQ(q->lastRand, 2);

    core::TraceCapture trace;
    EXPECT_EQ(q->getMatchedPair("spotted", "short"), "only") << "too short a set: a random pick";
    // The trace still names galaxytitle although galaxy was read in between: a matched read does
    // not replace lastPair.
    EXPECT_TRUE(trace.contains("invalid matching pair spotted,galaxytitle,spotted,short"));
}

TEST_F(QuotesTest, DefaultsAndMissingSections) {
    auto q = quotes("[s]\ndefault=fallback\ngreeting=first\n[s]\ngreeting=second\n[t]\nx=1\n");
    EXPECT_EQ(q->get("s", "absent"), "fallback");
    EXPECT_EQ(q->get("s", "greeting"), "first") << "only the first record of a title counts";
    // The default of [s] serves its own section only, and [t] has none.
    EXPECT_EQ(q->get("t", "absent"), "");
    EXPECT_EQ(q->get("S", "greeting"), "") << "section names are compared exactly";
    EXPECT_EQ(q->get("nowhere", "x"), "");
}

TEST_F(QuotesTest, NoFileGivesEmptyTexts) {
    EXPECT_EQ(Quotes::getSingleton()->get("factions", "name1"), "");
    EXPECT_TRUE(Quotes::getSingleton()->hashCollection.empty());
}
