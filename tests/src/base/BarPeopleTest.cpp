// Bar patrons from "bar.dat": one template per occupation, equal weights, copies with a
// name drawn from the template's list, and a patron saved with a mission.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BarPeople.h"
#include "core/PlainRandom.h"
#include "definitions/quest/BarPerson.h"
#include "qor/json/JSON.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using base::BarPeople;
using definitions::quest::BarPerson;

namespace {

// Three records make four templates: three from crew, none from nobody, one from clerks, whose
// values stand without brackets. The cost, chance and information given here differ from what the
// tests expect (1000, 1 and 1), so a template that took them from the file would fail.
const char* const kBar =
    "[crew]\nnames=[Orla Venn, Tobin Marsh]\noccupations=[Pilot, Miner, Smuggler]\ncost=[5]\nchance=[40]\n"
    "[nobody]\nnames=[Ghost]\n"
    "[clerks]\nnames=Ada\noccupations=Clerk\ninformation=9\n";

class Bar : public ::testing::Test {
protected:
    support::DataFolder data;
    void SetUp() override { data.write("bar.dat", kBar); }
};

}  // namespace

TEST_F(Bar, EveryOccupationIsATemplateOfEqualWeight) {
    const auto table = BarPeople::getSingleton();
    EXPECT_EQ(BarPeople::getSingleton(), table);
    ASSERT_EQ(table->allPeople.size(), 4u);
    // Records are counted here and occupations above: 3 + 0 + 1 templates come from 3 records.
    EXPECT_EQ(table->hashCollection.size(), 3u);
    const std::vector<std::string> occupations{"Pilot", "Miner", "Smuggler", "Clerk"};
    const std::vector<int> frames{0, 0, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& t = *table->allPeople[i];
        EXPECT_EQ(t.occupation, occupations[i]);
        EXPECT_EQ(t.frameNumber, frames[i]) << "the record's position, records without occupations counted";
        EXPECT_EQ(t.cost, 1000) << "whatever the file says";
        EXPECT_EQ(t.information, 1);
        EXPECT_EQ(t.chance, 1);
        EXPECT_EQ(table->stackedProbabilities[i], 1);
    }
    // This compares the pointers; the line below compares the contents of a list.
    EXPECT_EQ(table->allPeople[0]->names, table->allPeople[2]->names) << "one shared list";
    EXPECT_EQ(*table->allPeople[3]->names, std::vector<std::string>{"Ada"});
}

TEST_F(Bar, ARandomPatronIsACopyWithOneOfItsNames) {
    const auto table = BarPeople::getSingleton();
    // Template 2 (Smuggler) by weight, the copy's own ordering draw, then the second name.
    core::PlainRandom::script({2.5 / 4, 0.5, support::drawForIndex(1, 2)});
    // Of a total weight of 4, the first draw lands at 2.5, past the first two templates and inside
    // the third. The draws must be scripted in the order they are used, or the name would take the
    // ordering draw.
    const auto patron = table->getRandomBarPerson();
    ASSERT_TRUE(patron);
    const auto& smuggler = *table->allPeople[2];
    EXPECT_NE(patron.get(), &smuggler);
    EXPECT_EQ(patron->occupation, "Smuggler");
    EXPECT_EQ(patron->name, "Tobin Marsh");
    EXPECT_EQ(smuggler.name, "") << "the template keeps no name";
    // The copy uses up a draw for its ordering but still ends with its template's number.
    EXPECT_EQ(patron->sortNumber, smuggler.sortNumber);
    EXPECT_EQ(patron->names, smuggler.names);

    int crew = 0;
    core::PlainRandom::seed(7);
    for (int i = 0; i < 4000; ++i) crew += table->getRandomBarPerson()->frameNumber == 0;
    // The spread of this share over 4000 draws is about 0.007, so 0.03 leaves over four times
    // that.
    EXPECT_NEAR(crew / 4000.0, 0.75, 0.03) << "three templates in four";
}

TEST_F(Bar, APatronSavedWithAMissionKeepsWhatItShows) {
    // A copy, because the lines below write to it and the template is shared by the whole table.
    auto patron = BarPeople::getSingleton()->allPeople[3]->copy();
    patron->name = "Ada";
    patron->planetNumber = 2005;
    const std::string text = qor::json::JSON::encode(core::Dynamic(patron));
    const auto back = qor::json::JSON::decode(text).as<BarPerson>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Ada");
    EXPECT_EQ(back->occupation, "Clerk");
    EXPECT_EQ(back->cost, 1000);
    EXPECT_EQ(back->information, 1);
    EXPECT_EQ(back->chance, 1);
    EXPECT_EQ(back->frameNumber, 2);
    EXPECT_EQ(back->planetNumber, 2005);
    // The list of names and the ordering number belong to the template and are not saved, so the
    // list comes back null.
    EXPECT_FALSE(back->names);
    EXPECT_EQ(text.find("sortNumber"), std::string::npos);
}

TEST(BarWithoutPatrons, GivesNobody) {
    support::DataFolder data;
    // A record without occupations makes no template, so there is nobody to draw and the result is
    // null.
    data.write("bar.dat", "[empty]\nnames=[A]\n");
    EXPECT_FALSE(BarPeople::getSingleton()->getRandomBarPerson());
}
