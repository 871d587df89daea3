// The bar: patrons kept per port for a minute of world time, the people of the current
// mission, rows ordered with accepted missions first and ties kept in their drawn order,
// drinks and what they bring, and the mission talk of a giver with its reward.

#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <set>
#include <string>

#include "base/BarPeople.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/quest/BarPerson.h"
#include "dialog/DialogContainer.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/quest/QuestStageTalk.h"
#include "gui/LowMoneyNotify.h"
#include "gui/VerticalSlider.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "scenes/DialogScene.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"

using definitions::quest::BarPerson;
using definitions::quest::QuestDefinition;
using panels::BarItem;
using panels::BarPanel;

namespace {

// The tests dock at port 3, write the tables of names and quotes that the bar reads, and then
// drive panels and rows directly. A BarPanel takes its patrons from the world's timed data, or
// draws and stores new ones, adds the people of the player's quests, and keeps the rows sorted. A
// row's talk() sells a drink and doQuestTalk() steps through a mission, both adding lines to the
// row's text. Where a draw decides the outcome, it is scripted right before the call that uses it.
// A second fixture further down works through clicks on screen.
class BarPanels : public ::testing::Test {
protected:
    // Members are built in order and destroyed in reverse, so the data folder exists before the
    // world and outlives it.
    support::DataFolder data;
    support::PromptWorld world{scenes::DockedScene::create()};
    void SetUp() override {
        data.write("bar.dat",
                   "[drinkers]\nnames=[Orla Venn, Tobin Marsh, Kez Ardent, Brill Haddow, Gault Ferro, Ysolde Crane]\n"
                   "occupations=[Pilot]\n");
        // The section names end in the character name set on the player below. Each section holds
        // a single default line, so the text a row shows tells which kind of quote was chosen.
        data.write("quotes.dat",
                   "[bar_gossip_derader_1]\ndefault=Gossip.\n[bar_meaningful_derader_1]\ndefault=A hint.\n"
                   "[bar_commodity_derader_1]\ndefault=Cheap <COMMODITY> at <PLANET>.\n");
        world.world->player->character = "derader";
        docked().worldNumber = 3;
    }
    scenes::DockedScene& docked() { return static_cast<scenes::DockedScene&>(*world.scene); }
    std::vector<std::string> patronNames(const BarPanel& panel) {
        std::vector<std::string> names;
        // The sort number is joined to the name so that comparing two lists covers the draw, its
        // numbers and the order of the rows, not just who is there.
        for (const auto& row : panel.allBarItems) names.push_back(row->bp->name + std::to_string(row->bp->sortNumber));
        return names;
    }
    std::shared_ptr<BarItem> rowFor(const std::shared_ptr<BarPerson>& person, const std::shared_ptr<BarPanel>& panel) {
        auto row = BarItem::create();
        row->parentPanel = panel;
        row->setup(person, panel);
        return row;
    }
    std::shared_ptr<BarPerson> person(const std::string& name, int sortNumber) {
        auto p = BarPerson::create();
        p->name = name;
        p->sortNumber = sortNumber;
        return p;
    }
};

}  // namespace

// Four to ten draws from six names: a name drawn twice sits in the bar once.
TEST_F(BarPanels, ThePatronsStayForAMinuteOfWorldTimeAtTheirPortEachOnce) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        core::PlainRandom::seed(seed);
        // Stored patrons last 6000 ticks, so a jump of that length makes each new panel draw under
        // the new seed instead of showing the last ones.
        world.world->ticks += 6000;
        std::set<std::string> names;
        const auto bar = BarPanel::create();
        for (const auto& row : bar->allBarItems)
            EXPECT_TRUE(names.insert(row->bp->name).second) << row->bp->name << " sits in the bar twice";
        EXPECT_FALSE(names.empty());
        bar->remove();
    }
    const auto first = BarPanel::create();
    const auto seen = patronNames(*first);
    EXPECT_LE(seen.size(), 6u);
    first->remove();
    EXPECT_TRUE(first->allBarItems[0]->_removed);
    // Patrons drawn at tick t are still there at t + 5999 and gone at t + 6000. Opening the bar in
    // between doesn't restart their time, or the single tick added below would not bring a new
    // draw.
    world.world->ticks += 5999;
    EXPECT_EQ(patronNames(*BarPanel::create()), seen);
    world.world->ticks += 1;
    EXPECT_NE(patronNames(*BarPanel::create()), seen) << "a new draw";
    EXPECT_TRUE(world.world->getTimedData(BarPanel::patronsKey(3), 6000).isArray());
}

// A patron whose kind has no free name left gives his seat to one of another kind: the bar
// seats its 4 to 10 while the kinds have that many names, and everyone they can name when not.
TEST_F(BarPanels, AKindOutOfNamesGivesItsSeatToAnotherKind) {
    // The first table names eight people in all, two and six, so the bar can seat from its least
    // of 4 up to 8. The second names three, fewer than 4, so the count must be exactly 3.
    struct Case {
        const char* table;
        std::size_t fewest, most;
    } cases[] = {
        {"[crew]\nnames=[Ann Rook, Bo Tarn]\noccupations=[Pilot, Miner, Clerk, Cook, Guard, Smith, Medic, Scout]\n"
         "[drifters]\nnames=[Cy Vale, Dov Oake, Eli Marr, Fen Holt, Gil Pike, Hal Brin]\noccupations=[Drifter]\n",
         4, 8},
        {"[crew]\nnames=[Ann Rook, Bo Tarn]\noccupations=[Pilot]\n[pair]\nnames=[Cy Vale]\noccupations=[Drifter]\n", 3,
         3},
    };
    for (const auto& c : cases) {
        data.write("bar.dat", c.table);
        base::BarPeople::reset();
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            core::PlainRandom::seed(seed);
            world.world->ticks += 6000;
            const auto bar = BarPanel::create();
            std::set<std::string> names;
            for (const auto& row : bar->allBarItems) names.insert(row->bp->name);
            EXPECT_EQ(names.size(), bar->allBarItems.size()) << "seed " << seed << ": each name once";
            EXPECT_GE(names.size(), c.fewest) << "seed " << seed;
            EXPECT_LE(names.size(), c.most) << "seed " << seed;
            bar->remove();
        }
    }
}

TEST_F(BarPanels, AcceptedMissionsComeFirstThenTheDrawnOrder) {
    const auto panel = BarPanel::create();
    auto accepted = person("Late", 99999);
    // A new QuestDefinition counts as accepted; the offered one below has to clear the flag. The
    // sort numbers are set against the outcome, 99999 before 1, so it is the acceptance that puts
    // this row first.
    accepted->quest = std::make_shared<QuestDefinition>();
    auto offered = person("Early", 1);
    offered->quest = std::make_shared<QuestDefinition>();
    offered->quest->accepted = false;
    const auto a = rowFor(accepted, panel), b = rowFor(offered, panel), c = rowFor(person("Mid", 500), panel);
    EXPECT_TRUE(panel->sortBarPerson(*a, *b));
    EXPECT_FALSE(panel->sortBarPerson(*b, *a)) << "never both ways";
    EXPECT_TRUE(panel->sortBarPerson(*b, *c));
    // Equal elements have to compare false both ways, as a standard sort's behaviour is undefined
    // with a comparison that says otherwise.
    EXPECT_FALSE(panel->sortBarPerson(*c, *c));
}

TEST_F(BarPanels, PatronsOfTheSameDrawKeepTheirPlaces) {
    // Enough rows for a sort that is not stable to shuffle the ties.
    auto patrons = std::make_shared<core::DynArray>();
    std::vector<std::string> expected[3];
    // The numbers go 0, 1, 2 in turn, which makes ties of 14, 13 and 13 patrons. The expected list
    // is each tie in order of insertion: P100, P103 and so on, then P101, P104, then P102.
    for (int k = 0; k < 40; ++k) {
        const std::string name = "P" + std::to_string(100 + k);
        patrons->push_back(core::Dynamic(person(name, k % 3)));
        expected[k % 3].push_back(name + std::to_string(k % 3));
    }
    world.world->setTimedData(BarPanel::patronsKey(3), core::Dynamic(patrons));
    std::vector<std::string> order;
    for (const auto& tie : expected) order.insert(order.end(), tie.begin(), tie.end());
    EXPECT_EQ(patronNames(*BarPanel::create()), order);
}

TEST_F(BarPanels, TheCurrentMissionsPersonReplacesAPatronOfTheSameName) {
    auto quest = std::make_shared<QuestDefinition>();
    quest->stages = {std::make_shared<definitions::quest::QuestStage>()};  // under way: its giver shows
    quest->barPerson = person("Orla Venn", 7);
    // The planet is the docked port, 3, and the name is one of the six in the table, so a drawn
    // patron may carry it too. The count below has to be 1 whether or not that happened.
    quest->barPerson->planetNumber = 3;
    world.world->player->quests = {quest};
    const auto panel = BarPanel::create();
    int orlas = 0;
    for (const auto& row : panel->allBarItems)
        if (row->bp->name == "Orla Venn") {
            ++orlas;
            EXPECT_EQ(row->quest, quest);
        }
    EXPECT_EQ(orlas, 1);
    EXPECT_EQ(panel->allBarItems[0]->bp, quest->barPerson) << "an accepted mission heads the list";
}

TEST_F(BarPanels, ADrinkCostsTenAndNeedsTheMoney) {
    const auto panel = BarPanel::create();
    const auto row = rowFor(person("Tobin Marsh", 1), panel);
    auto& player = *world.world->player;
    // One short of the price: no money is taken, nothing is said and a notice is raised. With
    // exactly 10 the drink is sold and leaves 0.
    player.money = 9;
    row->talk();
    EXPECT_EQ(player.money, 9);
    EXPECT_TRUE(row->text.empty());
    EXPECT_EQ(world.scene->entities->every<gui::LowMoneyNotify>()->size(), 1u);
    player.money = 10;
    core::PlainRandom::script({0.1});
    row->talk();
    EXPECT_EQ(player.money, 0);
    ASSERT_EQ(row->text.size(), 1u);
    EXPECT_EQ(row->text[0]->vars->get("originalText").toString(), "Gossip.");
    EXPECT_EQ(row->bigPanel, 1);
    EXPECT_EQ(row->drinks, 1);
}

TEST_F(BarPanels, OneHintAtMostThenGossipAndATipWithoutAPlaceBecomesAHint) {
    const auto panel = BarPanel::create();
    const auto row = rowFor(person("Tobin Marsh", 1), panel);
    world.world->player->money = 100;
    core::PlainRandom::script({0.9, 0.9, 0.2});  // no gossip, a tip, about a low price
    row->talk();
    EXPECT_TRUE(row->hadImportant);
    EXPECT_EQ(row->text.back()->vars->get("originalText").toString(), "A hint.") << "no port to name";
    // The 0.9 that passed gossip over in the first round now ends in gossip, because hadImportant
    // is set.
    core::PlainRandom::script({0.9});
    row->talk();
    EXPECT_EQ(row->drinks, 1) << "after the hint only gossip";
}

TEST_F(BarPanels, AGiverOffersThenAcceptsTheMissionAndOpensItsDialog) {
    const auto panel = BarPanel::create();
    auto giver = person("Hale Moreno", 1);
    giver->quest = std::make_shared<QuestDefinition>();
    giver->quest->accepted = false;
    giver->quest->name = "Ore Run";
    giver->quest->fakeReward = 0;
    giver->quest->reward = 12500;
    giver->quest->acceptDialog = 3;
    giver->quest->dialogFile = "dialog_galili.dat";
    // Mission Info tells what the job asks first, between its name and its pay.
    auto first = std::make_shared<definitions::quest::QuestStage>();
    first->description = "Land at Greywater";
    giver->quest->stages = {first};
    const auto row = rowFor(giver, panel);
    EXPECT_EQ(BarItem::buttonLabel(*giver), "Mission Info");
    row->doQuestTalk();
    ASSERT_EQ(row->text.size(), 3u);
    EXPECT_EQ(row->text[0]->vars->get("originalText").toString(), "Job: Ore Run");
    EXPECT_EQ(row->text[1]->vars->get("originalText").toString(), "Land at Greywater");
    EXPECT_EQ(row->text[2]->vars->get("originalText").toString(), "Reward: $12,500");
    // The same call acts by the row's state: the first tells name, task and pay, and this one
    // accepts. Acceptance puts the quest in the player's list and takes the drink button away.
    row->doQuestTalk();
    EXPECT_TRUE(row->assigned);
    EXPECT_TRUE(row->drinkButton->isHidden());
    ASSERT_EQ(world.world->player->quests.size(), 1u);
    EXPECT_TRUE(world.world->player->quests[0]->accepted);
    // The bar is a panel: the dialog opens at once, over it.
    const auto& open = *world.scene->entities->every<dialog::DialogContainer>();
    ASSERT_EQ(open.size(), 1u);
    // acceptDialog counts from 1 and dialogNumber from 0, so 3 opens dialog 2.
    EXPECT_EQ(std::static_pointer_cast<dialog::DialogContainer>(open[0])->dialogNumber, 2);
    EXPECT_TRUE(scenes::DialogScene::creationQueue.empty());
}

TEST_F(BarPanels, TheRewardToldIsTheBaitFirstOrElseNegotiable) {
    struct Case {
        int fake, reward;
        const char* said;
    } cases[] = {{250, 1000, "Reward: $250"}, {0, 0, "Reward: Negotiable"}};
    const auto panel = BarPanel::create();
    for (const auto& c : cases) {
        auto giver = person("Hale Moreno", 1);
        giver->quest = std::make_shared<QuestDefinition>();
        giver->quest->accepted = false;
        giver->quest->name = "Ore Run";
        giver->quest->fakeReward = c.fake;
        giver->quest->reward = c.reward;
        const auto row = rowFor(giver, panel);
        row->doQuestTalk();
        // These quests have no stages, so the line with the first task is left out and the name
        // and the pay remain.
        ASSERT_EQ(row->text.size(), 2u);
        EXPECT_EQ(row->text[1]->vars->get("originalText").toString(), c.said);
    }
}

TEST_F(BarPanels, AStagePersonsRowGrowsHugeAndKeepsElevenLines) {
    const auto panel = BarPanel::create();
    auto stagePerson = person("Derader", 1);
    stagePerson->questStage = std::make_shared<definitions::quest::QuestStage>();
    const auto row = rowFor(stagePerson, panel);
    for (int k = 0; k < 13; ++k) row->say("Line " + std::to_string(k));
    EXPECT_EQ(row->bigPanel, 2);
    EXPECT_EQ(row->text.size(), 11u);
    EXPECT_EQ(row->text.front()->vars->get("originalText").toString(), "Line 2");

    const auto patron = rowFor(person("Tobin Marsh", 2), panel);
    for (int k = 0; k < 6; ++k) patron->say("Line " + std::to_string(k));
    EXPECT_EQ(patron->bigPanel, 1);
    EXPECT_EQ(patron->text.size(), 5u);
}

TEST(BarPortraits, AKnownSpeakerKeepsItsFaceAndOthersTheirFrames) {
    auto p = BarPerson::create();
    p->name = "Nobody Known";
    // Frames count from 0 and the image files from 1 with four digits, so frame 11 is
    // portrait0012. This holds for a name without a face of its own.
    p->frameNumber = 0;
    EXPECT_EQ(BarItem::portraitImage(*p), "portrait0001.png");
    p->frameNumber = 11;
    EXPECT_EQ(BarItem::portraitImage(*p), "portrait0012.png");
}

namespace {

// The bar with its real row strips, so that rows stack and are clicked where the game puts them.
class BarOnScreen : public ::testing::Test {
protected:
    support::PromptWorld world{scenes::DockedScene::create()};
    // Members exist before SetUp runs, so the strips are there when the panel builds its rows and
    // the rows get their real sizes.
    support::PanelSheets sheets;
    std::shared_ptr<BarPanel> panel;
    void SetUp() override {
        world.world->player->character = "derader";
        static_cast<scenes::DockedScene&>(*world.scene).worldNumber = 3;
        panel = BarPanel::create();
        world.tick(10);  // past the moment the bar took the input
    }
    std::shared_ptr<BarItem> addPatron(const std::string& name) {
        auto p = BarPerson::create();
        p->name = name;
        return seat(p);
    }
    std::shared_ptr<BarItem> seat(const std::shared_ptr<BarPerson>& p) {
        panel->createBarPerson(p);
        // Seated at the top of the list, above the patrons the bar drew.
        auto& rows = panel->allBarItems;
        // createBarPerson puts the new row at the end. The rotation brings it to the front and
        // moves the others down one place in their old order, so the row is at the top whatever
        // the bar drew.
        std::rotate(rows.begin(), rows.end() - 1, rows.end());
        return rows.front();
    }
    std::shared_ptr<BarItem> rowFor(const std::shared_ptr<BarPerson>& person) {
        auto row = BarItem::create();
        row->parentPanel = panel;
        row->setup(person, panel);
        return row;
    }
};

}  // namespace

TEST_F(BarOnScreen, AClickOnANoticeOverTheBarNeverBuysTheDrinkUnderIt) {
    const auto row = addPatron("Tobin Marsh");
    auto& player = *world.world->player;
    player.money = 100;
    world.tick();
    const auto notice = gui::LowMoneyNotify::create();
    world.tick(10);
    world.click(*row->drinkButton);
    world.tick();
    EXPECT_EQ(player.money, 100) << "the notice is on top";
    notice->remove();
    world.click(*row->drinkButton);  // the click that closed it, seen by the bar
    world.tick();
    EXPECT_EQ(player.money, 100) << "the closing click stays with the notice";
    // The bar takes input again a few ticks after the notice is gone, so this wait separates the
    // refused click from the one that buys.
    world.tick(5);
    core::PlainRandom::script({0.1});
    world.click(*row->drinkButton);
    world.tick();
    EXPECT_EQ(player.money, 90) << "the bar is the player's again";
}

TEST_F(BarOnScreen, ARowThatOpensWhileTheListIsScrolledMovesNoRowAboveIt) {
    // Each patron is seated at the top, so they stand in reverse: row 0 is Patron 11 and the
    // talker at row 6 is Patron 5.
    for (int k = 0; k < 12; ++k) addPatron("Patron " + std::to_string(k));
    world.tick(2);
    panel->slider->scroll = 1;
    world.tick(2);
    std::vector<double> before;
    for (const auto& row : panel->allBarItems) before.push_back(row->position->y);
    const auto& talker = panel->allBarItems[6];
    const double button = talker->drinkButton->position->y;
    talker->say("A long story.");
    world.tick(2);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(panel->allBarItems[k]->position->y, before[k]) << "row " << k;
    EXPECT_NEAR(talker->drinkButton->position->y, button, 4) << "the button under the pointer stays under it";
    EXPECT_GT(panel->allBarItems[7]->position->y, before[7]) << "the rows below make room";
}

// A story person's row made while the story ran, and a job accepted in the same bar before the
// talk: the person waits until the job is done, and the story's step stays undone.
TEST_F(BarOnScreen, AStoryPersonWaitsWhileAJobTakenInTheSameBarRuns) {
    auto& player = *world.world->player;
    auto story = std::make_shared<QuestDefinition>();
    story->mainQuest = true;
    auto step = std::make_shared<definitions::quest::QuestStageTalk>();
    step->planet = "3";
    step->talkText = "Fly out to Harrowgate.";
    story->stages = {step};
    player.quests = {story};
    auto officer = BarPerson::create();
    officer->name = "Thaddeus";
    officer->quest = story;
    officer->questStage = step;
    // The row is made while the story is the player's only quest, so it can't have learned of the
    // job. The click has to look at the player's quests again.
    const auto row = seat(officer);
    auto job = std::make_shared<QuestDefinition>();
    job->stages = {std::make_shared<definitions::quest::QuestStage>()};
    player.quests.push_back(job);
    world.tick(5);
    world.click(*row->drinkButton);
    world.tick();
    EXPECT_FALSE(step->done) << "the story waits behind the job";
    ASSERT_FALSE(row->text.empty());
    EXPECT_EQ(row->text.back()->vars->get("originalText").toString(), "Come back when you're not busy!");
    // The test ends the job by taking it out of the list; the same row then works without being
    // made anew.
    player.quests = {story};
    world.tick(5);
    world.click(*row->drinkButton);
    world.tick();
    EXPECT_TRUE(step->done) << "with the job done, the person speaks and the step is done";
}

// A finished job handed back: its giver ends it and names the pay, or says they are square.
TEST_F(BarOnScreen, TheGiverEndsAHandedBackJobAndNamesThePay) {
    struct Case {
        int reward;
        const char* said;
    } cases[] = {{1200, "Good work, captain. Here is your $1,200, as promised."},
                 {0, "Good work, captain. We are square."}};
    for (const auto& c : cases) {
        auto job = std::make_shared<QuestDefinition>();
        job->reward = c.reward;
        job->fakeReward = 5000;  // the bait is not what is paid
        auto last = std::make_shared<definitions::quest::QuestStage>();
        // One stage, accepted and not yet done, is the state in which the label reads Done! and
        // the next talk ends the job.
        job->stages = {last};
        world.world->player->quests = {job};
        auto giver = BarPerson::create();
        giver->name = "Singh Lo";
        giver->quest = job;
        const auto row = rowFor(giver);
        ASSERT_EQ(BarItem::buttonLabel(*giver), "Done!");
        row->doQuestTalk();
        EXPECT_TRUE(last->done);
        ASSERT_FALSE(row->text.empty());
        EXPECT_EQ(row->text.back()->vars->get("originalText").toString(), c.said);
    }
}
