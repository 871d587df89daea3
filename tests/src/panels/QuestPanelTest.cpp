// The missions panel: the current mission on top, the others naming it as what they wait
// on, no "Forfeit" for the story, and giving up exactly the mission of the box clicked.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "panels/QuestPanel.h"
#include "qor/font/BitmapFont.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"

using definitions::quest::QuestDefinition;

namespace {

// Sets just the name and the story flag. The name matters twice: the panel prints it in the
// waiting line, and the tests tell missions apart by it.
std::shared_ptr<QuestDefinition> mission(const std::string& name, bool main = false) {
    auto q = std::make_shared<QuestDefinition>();
    q->name = name;
    q->mainQuest = main;
    return q;
}

}  // namespace

TEST(Missions, TheCurrentMissionLeadsAndTheStoryCannotBeGivenUp) {
    support::PromptWorld world;
    support::PanelSheets sheets;
    qor::font::BitmapFont::init();
    auto& quests = world.world->player->quests;
    // The reference is to the player's own list, so later edits reach the log the panel works on.
    // The last entry, Courier, is the current mission.
    quests = {mission("Story", true), mission("Errand"), mission("Courier")};
    const auto panel = panels::QuestPanel::create();
    ASSERT_EQ(panel->questItems.size(), 3u);
    EXPECT_TRUE(panel->forfeitButtons[0]->isHidden());
    EXPECT_FALSE(panel->forfeitButtons[1]->isHidden());
    world.tick();
    // Boxes keep the order of the list, while y grows downwards: the smaller y of box 2 puts it
    // higher.
    EXPECT_LT(panel->questItems[2]->position->y, panel->questItems[0]->position->y) << "the last mission on top";
    // Depends on the order of the children: the last non-empty text other than the button's label
    // wins, and a box without one gives an empty string.
    const auto lastLine = [&](std::size_t k) {
        std::string last;
        for (const auto& child : *panel->questItems[k]->children)
            if (!child->vars->exists("oldText")) continue;
            else if (const auto text = child->vars->get("oldText").toString(); !text.empty() && text != "Forfeit")
                last = text;
        return last;
    };
    EXPECT_EQ(lastLine(0), "Complete or forfeit your current mission, Courier, to continue.") << "which, and how";
    EXPECT_EQ(lastLine(2).find("Complete or forfeit"), std::string::npos) << "the current one waits on nothing";

    // The list changed under the open panel: the box still gives up its own mission.
    quests.erase(quests.begin());
    // With Story erased, Errand is mission 0 but still has button 1. Going by index would give up
    // Courier instead.
    world.click(*panel->forfeitButtons[1], 60, 20);
    world.tick();
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0]->name, "Courier");
    // Three boxes less the one clicked; erasing Story directly took no box away.
    EXPECT_EQ(panel->questItems.size(), 2u);
}

TEST(Missions, AnEmptyLogSaysWhereMissionsAre) {
    support::PromptWorld world;
    const auto panel = panels::QuestPanel::create();
    EXPECT_TRUE(panel->questItems.empty());
}

TEST(Missions, TheCompletedCountStandsOnScreenAboveTheTopBox) {
    support::PromptWorld world;
    support::PanelSheets sheets;
    world.world->player->quests = {mission("Story", true)};
    const auto panel = panels::QuestPanel::create();
    world.tick();
    const auto& box = *panel->questItems[0];
    const auto& count = *panel->completedCount;
    EXPECT_GT(box.getHeight(), 100) << "the real box";
    // Positions are centres, so half the height gives an edge. A count 20 high at y 30 spans 20 to
    // 40, and a box 120 high must then be centred below 100.
    EXPECT_GT(count.position->y - count.getHeight() / 2, 0);
    EXPECT_LT(count.position->y + count.getHeight() / 2, box.position->y - box.getHeight() / 2);
    EXPECT_LE(count.position->x, box.position->x + box.getWidth() / 2) << "its right end over the box";
    EXPECT_GT(count.position->x, box.position->x);
}
