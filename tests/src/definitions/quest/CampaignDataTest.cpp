// The game's own quest and dialog files: every stage of a known kind and all kinds used,
// dialogs that exist, planets that are placed docks of the first four systems with a bar
// where one is needed, side quests offered and returned, lists that match, goods and hulls
// from their tables, and the acts in order.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/Trace.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/DialogDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageChase.h"
#include "definitions/quest/QuestStageFlyAround.h"
#include "definitions/quest/QuestStageFreePlanet.h"
#include "definitions/quest/QuestStageGetCommodity.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageMeetShip.h"
#include "definitions/quest/QuestStageNewAct.h"
#include "definitions/quest/QuestStagePayTarrif.h"
#include "definitions/quest/QuestStageReturn.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTalk.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "platform/Files.h"
#include "qor/data/DataFile.h"
#include "src/support/RunningWorld.h"

using namespace definitions::quest;

namespace {

// Reads the file whole from the source tree, without the game's own loader. A file that cannot be
// opened gives an empty string, so the searches in it find nothing.
std::string source(const std::string& name) {
    std::ifstream in(std::string(VELLUMAR_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The docks whose port has a bar, from the services noted in trade.dat.
std::set<int> docksWithBars() {
    std::set<int> docks;
    std::istringstream text(source("trade.dat"));
    // Stays -1 until the first bracketed header, so each services line is credited to the header
    // last read above it.
    int current = -1;
    for (std::string line; std::getline(text, line);) {
        // For a header such as [12], stoi is given "12]" and stops at the bracket, giving 12. The
        // length check passes over a header with nothing inside, on which stoi would throw.
        if (line.size() > 2 && line[0] == '[') current = std::stoi(line.substr(1));
        // The leading space in the search makes the word start with "bar", so a service that
        // merely contains those letters further in does not count.
        if (line.rfind("# services:", 0) == 0 && line.find(" bar") != std::string::npos) docks.insert(current);
    }
    return docks;
}

// Every entry of a comma list that names something.
std::vector<int> numbers(const std::string& list) {
    std::vector<int> out;
    for (const auto& piece : QuestStage::split(list)) {
        int n = 0;
        // Pieces that are not whole numbers are dropped, so a list with gaps like "40,," gives
        // just 40. Positions are therefore lost, and lists that must match by index are compared
        // through split instead.
        if (QuestStage::parseWhole(piece, n)) out.push_back(n);
    }
    return out;
}

// Loads the real galaxy and quests before each test; the tests then walk the quests and check
// their stages against the galaxy, the dialog files and the raw text of the data tables.
class Campaign : public ::testing::Test {
protected:
    std::shared_ptr<definitions::world::GalaxyDefinition> galaxy;
    std::set<int> bars = docksWithBars();

    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::TraceCapture quiet;
        auto world = support::runningWorld();
        for (int i = 0; i < 9; ++i) {
            // Factions numbered 0 to 8 are put into the world before the galaxy and the quests are
            // created from the data.
            world->factions.push_back(std::make_shared<definitions::factions::FactionDefinition>());
            world->factions.back()->number = i;
        }
        galaxy = definitions::world::GalaxyDefinition::create();
        // Called for its effect: the tests afterwards read the static allQuests list.
        QuestDefinition::getSingleton();
    }
    // The data directory is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { platform::Files::reset(); }

    // Slots of allQuests may be null; leaving those out here spares the callers a check.
    std::vector<QuestDefinition::Ptr> quests() const {
        std::vector<QuestDefinition::Ptr> out;
        for (const auto& q : QuestDefinition::allQuests)
            if (q) out.push_back(q);
        return out;
    }
    bool placed(int dock) const {
        // The sign is tested before the cast, since -1 cast to size_t would become a huge index. A
        // slot within the list can still be null, and a dock beyond the fourth system counts as
        // not placed.
        return dock >= 0 && static_cast<std::size_t>(dock) < galaxy->dockLocations.size() &&
               galaxy->dockLocations[static_cast<std::size_t>(dock)] && QuestStage::systemOf(dock) <= 4;
    }
    int dialogCount(const std::string& file) const {
        // The entries of the parsed file are counted, so valid dialog indices run from 0 to one
        // less than this.
        return static_cast<int>(DialogDefinition::getFile(file)->df->children.size());
    }
    // The planets a stage names, and whether each must have a bar.
    static std::vector<std::pair<int, bool>> planetsOf(const QuestStage& s) {
        // The kinds with lists or several planet fields come first. The last branch reads a field
        // called planet by reflection as a single integer, which would not do for the comma lists
        // of a talk or free-planet stage. A new kind with a list needs its own branch above it.
        std::vector<std::pair<int, bool>> out;
        const auto add = [&](const std::vector<int>& list, bool bar) {
            for (int n : list) out.emplace_back(n, bar);
        };
        if (auto* t = dynamic_cast<const QuestStageTalk*>(&s)) {
            add(numbers(t->planet), true);
            // A planet unlocked by a conversation is checked for a bar too, because the person
            // waiting there is met in one.
            add(numbers(t->unlocksPlanet), true);
        } else if (auto* f = dynamic_cast<const QuestStageFreePlanet*>(&s)) {
            add(numbers(f->planet), false);
        } else if (auto* c = dynamic_cast<const QuestStageChase*>(&s)) {
            add(numbers(c->planets), false);
        } else if (auto* m = dynamic_cast<const QuestStageMeetShip*>(&s)) {
            add({m->planeta, m->planetb}, false);
        } else if (auto* se = dynamic_cast<const QuestStageSearch*>(&s)) {
            add({se->planet}, false);
            add(numbers(se->alternatePlanets), false);
        } else if (const auto* field = s.getClass().findField("planet")) {
            // findField gives null for a kind without such a field, and the stage then adds
            // nothing. Of the kinds that reach this branch, just the go-to-bar stage asks for a
            // bar.
            add({field->get(s).asInt()}, dynamic_cast<const QuestStageGoToBar*>(&s) != nullptr);
        }
        return out;
    }
};

}  // namespace

TEST_F(Campaign, EveryStageIsOfAKnownKindAndAllKindsAreUsed) {
    std::set<std::string> kinds;
    for (const auto& q : quests())
        for (const auto& s : q->stages) {
            // A stage that is still of the plain base class is one whose kind was not recognised
            // when the quest was read.
            EXPECT_NE(s->getClass().name(), "definitions.quest.QuestStage") << q->identifier;
            kinds.insert(s->getClass().name());
        }
    // The names are gathered over all quests together, so a kind used in a side quest alone
    // counts. Adding or dropping a kind in the data changes this number.
    EXPECT_EQ(kinds.size(), 24u);
    const auto& story = QuestDefinition::allQuests[0];
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->mainQuest);
    EXPECT_GE(story->stages.size(), 30u);
    EXPECT_LE(story->stages.size(), 40u);
    EXPECT_EQ(story->stages.back()->getClass().name(), "definitions.quest.QuestStageComplete");
}

TEST_F(Campaign, DialogsNamedByTheQuestsExist) {
    EXPECT_GE(dialogCount("dialog_derader.dat"), 124);
    for (const auto& q : quests()) {
        const int count = dialogCount(q->dialogFile);
        // Most dialog fields count from 1 while the file's entries count from 0, so callers
        // subtract one first. With 124 dialogs, number 124 becomes index 123 and passes, and 125
        // fails.
        const auto exists = [&](int fromZero, const std::string& what) {
            EXPECT_TRUE(fromZero >= 0 && fromZero < count) << q->identifier << " " << what << " " << fromZero;
        };
        // Zero means the quest has no accept dialog, so it is not looked up as index -1.
        if (q->acceptDialog) exists(q->acceptDialog - 1, "acceptdialog");
        for (const auto& s : q->stages) {
            // The field is text, and the number at its front is the dialog; empty text means none.
            if (!s->endDialog.empty()) exists(QuestStage::leadingInt(s->endDialog) - 1, "enddialog");
            // This field already counts from zero and is passed on as it stands, in line with the
            // bar stage test that expects 3 to be requested as 3.
            if (auto* t = dynamic_cast<QuestStageTalk*>(s.get()); t && t->dormantTime > 0)
                exists(t->dormantDialog, "dormantdialog");
            // Here -1 stands for no dialog, unlike the accept dialog's 0.
            if (auto* l = dynamic_cast<QuestStageLandOnPlanet*>(s.get()); l && l->ambushDialog != -1)
                exists(l->ambushDialog - 1, "ambushdialog");
            if (auto* p = dynamic_cast<QuestStagePayTarrif*>(s.get())) {
                exists(p->sufficientDialog - 1, "sufficientdialog");
                exists(p->insufficientDialog - 1, "insufficientdialog");
            }
            if (auto* f = dynamic_cast<QuestStageFlyAround*>(s.get())) {
                // Times and dialogs are paired by position, so a missing entry in either would
                // leave a time without its dialog.
                EXPECT_EQ(QuestStage::split(f->countdownTimes).size(), QuestStage::split(f->countdownDialogs).size());
                for (int n : numbers(f->countdownDialogs)) exists(n - 1, "countdowndialogs");
            }
        }
    }
}

TEST_F(Campaign, PlanetsArePlacedDocksOfTheFirstFourSystemsWithBarsWhereNeeded) {
    for (const auto& q : quests()) {
        // A main quest is not offered by a giver in a bar, so its own planet is left unchecked.
        if (!q->mainQuest) {
            EXPECT_TRUE(placed(q->planet)) << q->identifier;
            EXPECT_TRUE(bars.count(q->planet)) << q->identifier << ": the giver needs a bar";
        }
        for (const auto& s : q->stages)
            for (const auto& [dock, needsBar] : planetsOf(*s)) {
                EXPECT_TRUE(placed(dock)) << q->identifier << " " << s->description << ": " << dock;
                if (needsBar) {
                    EXPECT_TRUE(bars.count(dock)) << q->identifier << " " << s->description << ": " << dock;
                }
            }
    }
}

TEST_F(Campaign, SideQuestsAreOfferedAndReturned) {
    int withAcceptDialog = 0, withFakeReward = 0, sideQuests = 0;
    const std::string inventory = source("inventory.txt");
    for (const auto& q : quests()) {
        if (q->mainQuest) continue;
        ++sideQuests;
        EXPECT_FALSE(q->barName.empty()) << q->identifier;
        EXPECT_FALSE(q->barOccupation.empty()) << q->identifier;
        EXPECT_NE(inventory.find(q->barPortrait + ".png"), std::string::npos) << q->identifier;
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test.
        EXPECT_EQ(q->barPortrait.rfind("portrait", 0), 0u) << q->identifier;
        EXPECT_GT(q->reward, 0) << q->identifier;
        EXPECT_NE(q->description.find("<REWARD>"), std::string::npos) << q->identifier;
        // An assertion rather than an expectation, because back() on an empty vector is undefined.
        ASSERT_FALSE(q->stages.empty());
        EXPECT_TRUE(std::dynamic_pointer_cast<QuestStageReturn>(q->stages.back())) << q->identifier;
        withAcceptDialog += q->acceptDialog != 0;
        withFakeReward += q->fakeReward > 0;
    }
    EXPECT_GE(sideQuests, 6);
    EXPECT_LE(sideQuests, 10);
    // Doubling keeps the majority test in whole numbers: of 8 side quests, 5 give 10 and pass,
    // while 4 give 8 and fail.
    EXPECT_GT(withAcceptDialog * 2, sideQuests) << "most";
    EXPECT_EQ(withFakeReward, 1);
}

TEST_F(Campaign, ListsMatchAndNameGoodsAndHullsThatExist) {
    const std::string goods = source("commodities.dat");
    int hulls = 0;
    std::istringstream ships(source("ships.dat"));
    // Each line opening with a bracket is one hull, so the total is one more than the highest
    // valid index.
    for (std::string line; std::getline(ships, line);) hulls += !line.empty() && line[0] == '[';
    std::vector<int> acts;
    for (const auto& q : quests())
        for (const auto& s : q->stages) {
            if (auto* t = dynamic_cast<QuestStageTalk*>(s.get())) {
                const auto people = QuestStage::split(t->planet).size();
                EXPECT_EQ(QuestStage::split(t->name).size(), people) << t->description;
                EXPECT_EQ(QuestStage::split(t->occupation).size(), people) << t->description;
                // The texts are parted by tildes, so that commas can be used in speech. With a
                // single person this asks for a text without a tilde, although the stage itself
                // would show such a text whole.
                EXPECT_EQ(QuestStage::split(t->talkText, '~').size(), people) << t->description;
                for (const std::string* flags : {&t->unlocked, &t->unlocksPlanet, &t->earlyEnding}) {
                    // These lists may be left out altogether, but once given they need an entry
                    // for each person.
                    if (!flags->empty()) {
                        EXPECT_EQ(QuestStage::split(*flags).size(), people) << t->description;
                    }
                }
            }
            if (auto* g = dynamic_cast<QuestStageGetCommodity*>(s.get())) {
                EXPECT_EQ(QuestStage::split(g->commodity).size(), QuestStage::split(g->amount).size());
                // The literal ends in one backslash, the mark that closes the value in the table.
                // Without it a short name would also match the beginning of a longer one.
                for (const auto& name : QuestStage::split(g->commodity))
                    EXPECT_NE(goods.find("shortname=" + name + "\\"), std::string::npos) << name;
            }
            if (auto* c = dynamic_cast<QuestStageChase*>(s.get())) {
                // -1 leaves the hull to the stage; other values must be an index into the hull
                // table.
                EXPECT_TRUE(c->shipOverride == -1 || (c->shipOverride >= 0 && c->shipOverride < hulls));
            }
            if (auto* a = dynamic_cast<QuestStageNewAct*>(s.get())) acts.push_back(a->act);
        }
    // Compares the whole list, so an act that is repeated, missing or out of order fails.
    EXPECT_EQ(acts, (std::vector<int>{2, 3}));
}
