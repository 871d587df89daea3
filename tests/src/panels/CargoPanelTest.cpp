// The cargo hold: dropping counted goods and spare items, the two tabs, and the fill bar
// of a hold of no size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "screens/Bar.h"
#include "panels/CargoCommodityItem.h"
#include "panels/CargoItemItem.h"
#include "panels/CargoPanel.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityLayer.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"
#include "support/TextBounds.h"

namespace {

// Exercises a CargoPanel in a PromptWorld. A test fills the player's hold, creates the panel, sets
// a row's count and clicks its button. It then ticks the world before reading the outcome, from
// the player's record and from the panel's own row lists, since a drop has to change both.
std::shared_ptr<definitions::commodity::CommodityDefinition> lot(const std::string& name, int amount) {
    auto c = std::make_shared<definitions::commodity::CommodityDefinition>();
    c->name = name;
    c->amount = amount;
    return c;
}

class Hold : public ::testing::Test {
protected:
    support::PromptWorld world;
    support::PanelSheets sheets;
    // Bound to the player inside `world`, so `world` has to stay declared above it: members are
    // initialised in the order of their declaration.
    definitions::character::PlayerDefinition& player = *world.world->player;
    void SetUp() override {
        auto ship = definitions::ship::ShipDefinition::create();
        // 40 units is more than the 12 that the fullest of these tests carries, so space limits
        // nothing unless a test changes it.
        ship->cargoSpace = 40;
        player.ships = {ship};
    }
};

}  // namespace

TEST_F(Hold, DroppingPartOfALotKeepsItsRowAndAllOfItRemovesIt) {
    player.commodities = {lot("Ore", 10), lot("Gas", 2)};
    const auto panel = panels::CargoPanel::create();
    ASSERT_EQ(panel->commodityItems->size(), 2u);
    world.tick();
    auto ore = panel->commodityItems->at(0);
    ore->countValue = 4;
    // Dropping 4 of 10 leaves 6, so the lot lives on and its row stays.
    world.click(*ore->action, 40, 20);
    world.tick();
    EXPECT_EQ(player.commodityCount("Ore"), 6);
    EXPECT_EQ(panel->commodityItems->size(), 2u);
    world.tick();
    EXPECT_EQ(ore->countValue, 4) << "the count stays within what is left";
    // Held by its own pointer, so that `_removed` can still be read after the panel has let the
    // row go.
    auto gas = panel->commodityItems->at(1);
    gas->countValue = 2;
    world.click(*gas->action, 40, 20);
    world.tick();
    EXPECT_EQ(player.commodityCount("Gas"), 0);
    EXPECT_EQ(panel->commodityItems->size(), 1u);
    EXPECT_TRUE(gas->_removed);
}

// Each commodity row's buttons show their labels, and its price says what it is.
TEST_F(Hold, EachRowsButtonsShowTheirLabels) {
    // Without a font there would be no laid-out texts for the label checks to find.
    qor::font::BitmapFont::init();
    player.commodities = {lot("Ore", 10)};
    const auto panel = panels::CargoPanel::create();
    world.tick();
    const auto texts = support::laidOutTexts(*world.scene);
    const auto& row = *panel->commodityItems->at(0);
    for (const auto& [button, label] : {std::pair{row.countMax, "Max"}, {row.action, "Drop"}}) {
        const auto shown = support::textsUnder(texts, *button);
        ASSERT_EQ(shown.size(), 1u) << label;
        EXPECT_EQ(shown[0].text, label);
        EXPECT_EQ(shown[0].layer, button->layer.lock()->name) << label << " on its button, not under the panel";
    }
    // Searching back from position 0 can match only at the start, so 0 means the text begins with
    // this prefix.
    EXPECT_EQ(support::textsUnder(texts, *row.cost).at(0).text.rfind("Base price: $", 0), 0u);
}

TEST_F(Hold, TheItemsTabListsSpareItemsAndDropsThem) {
    auto spare = definitions::item::ItemDefinition::create();
    spare->name = "Spare Gun";
    player.items = {spare};
    const auto panel = panels::CargoPanel::create();
    // The switch of tabs rebuilds the lists at once: both are checked before any tick.
    panel->setDisplayMode(false);
    EXPECT_TRUE(panel->commodityItems->empty());
    ASSERT_EQ(panel->shipItems->size(), 1u);
    world.tick();
    world.click(*panel->shipItems->at(0)->action, 40, 20);
    world.tick();
    EXPECT_TRUE(player.items.empty());
    EXPECT_TRUE(panel->shipItems->empty());
}

TEST_F(Hold, AHoldOfNoSizeReadsEmptyOrFullNeverNothing) {
    // With no size the share filled cannot come from a division: 0 of 0 must read 0 and 3 of 0
    // must read 1.
    player.ships[0]->cargoSpace = 0;
    const auto panel = panels::CargoPanel::create();
    world.tick();
    EXPECT_DOUBLE_EQ(panel->cargoDisplay->progress, 0);
    player.commodities = {lot("Ore", 3)};
    world.tick();
    EXPECT_DOUBLE_EQ(panel->cargoDisplay->progress, 1);
}
