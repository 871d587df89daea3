// The factions panel: one row per faction but the neutral one, the stance toggles written to
// the player's record, and the scroll extent of eight rows.

#include <gtest/gtest.h>

#include <memory>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "gui/VerticalSlider.h"
#include "panels/FactionsPanel.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "src/support/PromptWorld.h"

using definitions::factions::FactionDefinition;
using panels::FactionsPanel;

namespace {

// Fills the world with factions numbered from 0 up to the neutral one, then checks the rows and
// toggles that FactionsPanel makes of them. Clicks on a toggle are followed by a tick and read
// back from the player's `factionAggressive`, the record that the panel writes to.
class Factions : public ::testing::Test {
protected:
    support::PromptWorld world;
    void SetUp() override {
        // The bound is inclusive, so the neutral faction is in the list and the panel has to leave
        // it out itself.
        for (int n = 0; n <= FactionDefinition::FACTION_NEUTRAL; ++n) {
            auto f = std::make_shared<FactionDefinition>();
            f->number = n;
            f->name = n == FactionDefinition::FACTION_NEUTRAL ? "Neutral" : "Faction " + std::to_string(n);
            f->description = n == 0 ? "A long description that wraps over more than one line of the row, "
                                      "since sixty weighs little."
                                    : "Short.";
            world.world->factions.push_back(f);
        }
    }
};

}  // namespace

TEST_F(Factions, ShowsEveryFactionButTheNeutralOneAndScrollsOverThem) {
    const auto panel = FactionsPanel::create();
    EXPECT_EQ(panel->typeName, "Factions");
    EXPECT_EQ(panel->scrollAreaStart, 43);
    ASSERT_EQ(panel->factionDisplay.size(), 8u);
    // Eight rows 300 apart make 2400, with 24 added at the end.
    EXPECT_EQ(panel->scrollingExtent, 2424);
    world.tick();
    EXPECT_EQ(panel->slider->scrollHeight, 1919);
    // Positions are row centres: the start at 43, half the row's own height, and one step of 300
    // for the second row.
    EXPECT_DOUBLE_EQ(panel->factionDisplay[1]->position->y, 43 + panel->factionDisplay[1]->getHeight() / 2 + 300);
}

TEST_F(Factions, TheToggleSwitchesTheStanceUnlessTheFactionDislikesThePlayer) {
    auto& player = *world.world->player;
    // 0.5 leaves the toggle usable and 0.3 locks it, so the limit lies somewhere between the two.
    player.factionAffiliation[0] = 0.5;
    player.factionAffiliation[1] = 0.3;
    player.factionAggressive[0] = false;
    player.factionAggressive[1] = false;
    const auto panel = FactionsPanel::create();
    const auto neutral = panel->openFireButtons[0];
    const auto disliked = panel->openFireButtons[1];
    // Gives each row a picture of known size before the clicks are placed.
    for (const auto& row : panel->factionDisplay) row->setImage(qor::flash::display::Image::create(600, 300));
    EXPECT_FALSE(disliked->button->enabled);
    EXPECT_TRUE(neutral->button->enabled);
    world.tick(2);
    world.click(*disliked, 180, 44);
    world.tick();
    EXPECT_FALSE(player.factionAggressive[1]) << "a disabled toggle changes nothing";
    // Two clicks in turn: the first switches the stance on, the second switches it off again.
    for (const bool expected : {true, false}) {
        world.click(*neutral, 180, 44);
        world.tick();
        EXPECT_EQ(player.factionAggressive[0], expected);
    }
    panel->remove();
    // Removing the panel must take its rows along.
    EXPECT_TRUE(panel->factionDisplay[0]->_removed);
}
