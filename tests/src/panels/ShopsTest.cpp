// The shipyard, the equipment dealer and the player panel: what a port offers and keeps,
// the trade-in, the purchases that must be refused, and spending skill points.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/modifier/ModifierArmor.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "docked/ShopItem.h"
#include "panels/PlayerPanel.h"
#include "panels/ShipItems.h"
#include "gui/CannotBuyNotify.h"
#include "panels/ShipMerchant.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/EntityButton.h"
#include "panels/ShipPanel.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/Weapon.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"
#include "support/TextBounds.h"

using definitions::item::ItemDefinition;
using definitions::ship::ShipDefinition;
using panels::ShipItems;
using panels::ShipMerchant;

namespace {

// The template number is left alone here: ships() assigns it for hulls in the table, and a hull
// handed straight to a row goes without.
std::shared_ptr<ShipDefinition> hull(const std::string& name, int price, int piloting = 1, int cargo = 50) {
    auto s = ShipDefinition::create();
    s->name = name;
    s->price = price;
    s->pilotingLevel = piloting;
    s->cargoSpace = cargo;
    s->totalHealth = s->health = 100;
    return s;
}

std::shared_ptr<ItemDefinition> item(const std::string& name, int price, int weaponsLevel = 1) {
    auto i = ItemDefinition::create();
    i->name = name;
    i->price = price;
    i->weaponsLevel = weaponsLevel;
    return i;
}

// Every test starts from one captain, one hull and 5000 in money. The member order matters: player
// is a reference into world, so world must be constructed before it.
class Shops : public ::testing::Test {
protected:
    static constexpr int OLD_TUB = 99;  // the captain's hull is none of the tables' the tests make
    support::PromptWorld world;
    support::PanelSheets sheets;
    definitions::character::PlayerDefinition& player = *world.world->player;

    void SetUp() override {
        player.ships = {hull("Old Tub", 1000)};
        player.ships[0]->templateNumber = OLD_TUB;
        player.money = 5000;
        // The second skill is piloting, the 5 that the shipyard's refusal quotes further down. The
        // others stay at 1, which keeps high-level weapons out of the dealer's stock.
        player.skills = {1, 5, 1, 1};
    }
    // The tables are static and outlive the fixture, so they are dropped here; otherwise the next
    // test would start with this one's hulls and items.
    void TearDown() override {
        ShipDefinition::allDefinitions = nullptr;
        ItemDefinition::allDefinitions = nullptr;
    }
    // The hull table, each template numbered by its place as the loader numbers it.
    static void ships(std::vector<std::shared_ptr<ShipDefinition>> all) {
        // Numbering has to come before the move below, which empties the vector. Place and number
        // agree, so getTemplate(0) finds the first hull passed in.
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->templateNumber = static_cast<int>(i);
        ShipDefinition::allDefinitions = std::make_shared<std::vector<ShipDefinition::Ptr>>(std::move(all));
    }
    // The item table, numbered the same way: a copy from the dealer takes its template's name.
    static void items(std::vector<std::shared_ptr<ItemDefinition>> all) {
        for (std::size_t i = 0; i < all.size(); ++i) all[i]->templateNumber = static_cast<int>(i);
        // The pointers are shared with the caller, not the items copied: passing the same item in
        // a second table renumbers that very item.
        ItemDefinition::allDefinitions = std::make_shared<ItemDefinition::List>(all.begin(), all.end());
    }
};

}  // namespace

TEST_F(Shops, TheShipyardOffersEachPriceAndPilotingOnceCheapestFirst) {
    ships({hull("A", 3000), hull("B", 3000), hull("C", 2000, 2), hull("D", 500)});
    // A fixed seed makes the draws repeatable, so a failure shows up again on the next run.
    core::PlainRandom::seed(4);
    const auto yard = ShipMerchant::create();
    const auto offer = yard->generateShipDefinitions();
    // The key is price with piloting level: A and B are both 3000 at level 1, C is 2000 at level 2
    // and D is 500 at level 1, so four hulls make three offers.
    ASSERT_EQ(offer.size(), 3u) << "A and B share a key; the drawing ends when nothing new turns up";
    EXPECT_EQ(offer[0]->price, 500);
    EXPECT_EQ(offer[1]->price, 2000);
    EXPECT_EQ(offer[2]->price, 3000);
    ASSERT_FALSE(yard->shopItems.empty());
    EXPECT_EQ(yard->shopItems[0]->tag.as<ShipDefinition>(), player.ships[0]) << "the current ship first";

    // The same yard is asked again, which shows that the table is read at each call and not held
    // from the time the panel was made.
    ships({});
    EXPECT_TRUE(yard->generateShipDefinitions().empty()) << "no hulls, no offer";
}

TEST_F(Shops, TheShipyardDoesNotOfferTheHullTheCaptainFlies) {
    ships({hull("Sparrow", 2000), hull("Skiff", 3000, 1, 40)});
    // The captain flies a copy of template 0, not the template itself, so the yard has to
    // recognise the hull by something other than its pointer. If it failed to, a second Sparrow
    // row would appear.
    player.ships = {ShipDefinition::getTemplate(0)->copyForNewShip()};
    core::PlainRandom::seed(4);
    const auto yard = ShipMerchant::create();
    std::vector<std::string> rows;
    for (const auto& row : yard->shopItems) rows.push_back(row->tag.as<ShipDefinition>()->name);
    EXPECT_EQ(rows, (std::vector<std::string>{"Sparrow", "Skiff"})) << "the Sparrow flown, then only the Skiff";
}

TEST_F(Shops, AnEscapePodIsOfferedTheCheapestHullWhenTheTableIsShort) {
    auto pod = definitions::ship::ShipDefinitionEscape::create();
    player.ships = {pod};
    ships({hull("Dear", 9000), hull("Cheap", 700)});
    core::PlainRandom::seed(2);
    const auto offer = ShipMerchant::create()->generateShipDefinitions();
    ASSERT_FALSE(offer.empty());
    // Offers run from cheapest to dearest, so the 700 hull must lead as long as it is in the list,
    // whether or not the 9000 one was drawn too.
    EXPECT_EQ(offer.front()->name, "Cheap");
}

TEST_F(Shops, BuyingTradesInHalfTheBasePriceAndRefusesWhatCanNoLongerBePaid) {
    auto old = player.ships[0];
    // The modifier is there to raise the old hull's full price above its base price, so that a
    // trade-in worked out from the wrong one would not come to 500.
    old->modifiers.push_back(std::make_shared<definitions::modifier::ModifierArmor>());
    auto gun = item("Gun", 100);
    old->weapons = {gun};
    ships({hull("New", 3000)});
    const auto yard = ShipMerchant::create();
    docked::ShopItem row;
    row.tag = core::Dynamic(hull("New", 3000));
    row.amount = 3000;
    // buyShip returns the trade-in value, or -1 when it refuses. The money then goes 5000 - 3000 +
    // 500 = 2500.
    EXPECT_EQ(yard->buyShip(row), 500) << "half of 1000, not of the armoured price";
    EXPECT_EQ(player.money, 2500);
    EXPECT_EQ(player.ships[0]->name, "New");
    ASSERT_EQ(player.items.size(), 1u);
    EXPECT_EQ(player.items[0], gun) << "what was fitted goes to the stores";

    docked::ShopItem second;
    second.tag = core::Dynamic(hull("Another", 3000));
    second.amount = 3000;
    // The trade-in does not count towards what the captain can pay: half of the New's 3000 would
    // lift 2500 to 4000, yet 3000 is still refused.
    EXPECT_EQ(yard->buyShip(second), -1) << "the money no longer covers it";
    EXPECT_EQ(player.money, 2500);

    docked::ShopItem small;
    // At 100 the price is well within the 2500 left, so money cannot be the cause of the refusal.
    // The hold of 5 against 10 units of ore is.
    small.tag = core::Dynamic(hull("Small", 100, 1, 5));
    small.amount = 100;
    auto lot = std::make_shared<definitions::commodity::CommodityDefinition>();
    lot->name = "Ore";
    lot->amount = 10;
    player.commodities = {lot};
    EXPECT_EQ(yard->buyShip(small), -1) << "the cargo would not fit";
    EXPECT_EQ(player.ships[0]->name, "New");
}

// Twelve to eighteen rows, each item once: a table of two qualifying items gives two rows, a
// table of forty, whose draws repeat an item at every one of these seeds, still gives a full
// count of rows, none twice, and so does a table of fourteen sellable items among hundreds of
// engines, which draws seldom find.
TEST_F(Shops, TheDealerListsEachItemOnceNeverEnginesAndGivesUpOnAnEmptyTable) {
    // Names come back in row order, so comparing them with a list checks the sorting along with
    // the contents.
    const auto rowNames = [](const ShipItems& dealer) {
        std::vector<std::string> names;
        for (const auto& row : dealer.shopItems) names.push_back(row->tag.as<ItemDefinition>()->getName());
        return names;
    };
    auto old = item("Relic", 10);
    old->deprecated = true;
    // The prices make a leak easy to place: the relic at 10 would come before the Bay, and the
    // cannon at 200 between the Bay and the Laser.
    items({item("Laser", 300), item("Bay", 100), definitions::item::EngineDefinition::create(), old,
           item("Cannon", 200, 12)});
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        core::PlainRandom::seed(seed);
        const auto dealer = ShipItems::create();
        EXPECT_EQ(rowNames(*dealer), (std::vector<std::string>{"Bay", "Laser"}))
            << "neither the relic, the engine, nor the cannon ten levels above the skill";
        dealer->remove();
    }
    std::vector<std::shared_ptr<ItemDefinition>> many, few;
    // Prices run from 100 to 106 and repeat, so items differ by name alone. Telling them apart by
    // price would leave seven rows at most, short of the twelve required.
    for (int k = 0; k < 40; ++k) many.push_back(item("Item " + std::to_string(k), 100 + k % 7));
    for (int k = 0; k < 14; ++k) few.push_back(item("Item " + std::to_string(k), 100 + k % 7));
    for (int k = 0; k < 300; ++k) few.push_back(definitions::item::EngineDefinition::create());
    // The upper bound is the lower of eighteen and the number of sellable items: forty allow the
    // full eighteen, while the fourteen among the engines cap the second table at fourteen.
    for (const auto& [table, most] : {std::pair{many, 18u}, {few, 14u}}) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(seed);
            items(table);
            // Must come before the dealer is created. Without it the stock kept from the previous
            // round would be shown again, and neither the new table nor the new seed would have an
            // effect.
            world.world->ticks += base::WorldData::DEFAULT_MAX_AGE;  // the stock ages out: the next is drawn afresh
            core::PlainRandom::seed(seed);
            const auto dealer = ShipItems::create();
            const auto names = rowNames(*dealer);
            EXPECT_GE(names.size(), 12u);
            EXPECT_LE(names.size(), most);
            // A set drops repeats and every name in these tables is unique, so a smaller set means
            // that one item took two rows.
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "an item listed twice";
            // Starting at 1 gives each entry a predecessor and skips an empty list. Equal
            // neighbours are allowed because prices repeat.
            for (std::size_t i = 1; i < dealer->sellingList.size(); ++i)
                EXPECT_LE(dealer->sellingList[i - 1]->price, dealer->sellingList[i]->price) << "cheapest first";
            dealer->remove();
        }
    }
    items({definitions::item::EngineDefinition::create(), old});
    EXPECT_TRUE(ShipItems::create()->generateItemDefinitions().empty()) << "no template qualifies: no endless draw";
}

// The dealer names a bay as the console does after its own name, on its name's line; an item
// the console does not show keeps its name alone.
TEST_F(Shops, TheDealerNamesABayAsTheConsoleDoes) {
    qor::font::BitmapFont::init();
    auto lance = definitions::item::SpecialWeaponLaserBay::create();
    lance->name = "Pulse Lance";
    lance->price = 300;
    // The gun is cheaper, so it takes row 0 and the lance row 1, although the table lists them the
    // other way round.
    items({lance, item("Gun", 100)});
    const auto dealer = ShipItems::create();
    world.tick();
    const auto texts = support::laidOutTexts(*world.scene);
    ASSERT_EQ(dealer->shopItems.size(), 2u);
    // Keeps the names and their possible suffixes and leaves out the row's other texts. "(Gun)" is
    // in the filter so that an unwanted suffix counts as a second text and fails the size check
    // below.
    const auto lines = [&](const docked::ShopItem& row) {
        std::vector<support::LaidOutText> said;
        for (const auto& t : support::textsUnder(texts, row))
            if (t.text == "Pulse Lance" || t.text == "(Cannon)" || t.text == "Gun" || t.text == "(Gun)") said.push_back(t);
        return said;
    };
    const auto gun = lines(*dealer->shopItems[0]), bay = lines(*dealer->shopItems[1]);
    ASSERT_EQ(gun.size(), 1u);
    EXPECT_EQ(gun[0].text, "Gun");
    ASSERT_EQ(bay.size(), 2u);
    EXPECT_EQ(bay[0].text, "Pulse Lance");
    EXPECT_EQ(bay[1].text, "(Cannon)");
    EXPECT_GT(bay[1].box.left, bay[0].box.right) << "after the name";
    // The tops may differ by up to 2, which allows for small offsets between the two texts but not
    // for a suffix on a line of its own.
    EXPECT_NEAR(bay[1].box.top, bay[0].box.top, 2) << "on its line";
}

TEST_F(Shops, AStockIsKeptAndAnItemBoughtIsGoneOnReopening) {
    items({item("Laser", 300), item("Bay", 100)});
    auto dealer = ShipItems::create();
    const auto offered = dealer->sellingList.size();
    ASSERT_EQ(offered, 2u) << "each item once";
    world.tick(5);  // the dealer's buttons wait out the click that opened it
    auto row = dealer->shopItems.at(0);
    world.click(*row->buy, 40, 20);
    world.tick();
    ASSERT_EQ(player.items.size(), 1u);
    // The price is read from the item that arrived, so the sum holds whichever of the two stood in
    // the first row.
    EXPECT_EQ(player.money, 5000 - player.items[0]->getPrice());
    dealer->remove();
    dealer = ShipItems::create();
    // No ageing of the stock here, unlike the test of the dealer's list: a fresh draw from this
    // table would bring both items back, so one row proves that the old stock was reused.
    EXPECT_EQ(dealer->sellingList.size(), offered - 1);
}

TEST_F(Shops, ASkillRisesToTwiceTheLevelWhilePointsLast) {
    // Level 3 caps a skill at 6. The first skill, at 5, has room for one more point, and two free
    // points leave one over to show that the cap, not a lack of points, stops the second click.
    player.level = 3;
    player.skills = {5, 1, 1, 1};
    player.freeSkillPoints = 2;
    qor::font::BitmapFont::init();
    const auto panel = panels::PlayerPanel::create();
    // The button list exists only while there are points to spend, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(panel->levelUpButtons);
    ASSERT_EQ(panel->levelUpButtons->size(), 4u);
    world.tick();
    const auto texts = support::laidOutTexts(*world.scene);
    for (const auto& plus : *panel->levelUpButtons) {
        const auto shown = support::textsUnder(texts, *plus);
        ASSERT_EQ(shown.size(), 1u) << "each skill's button shows what it does";
        EXPECT_EQ(shown[0].text, "+");
        EXPECT_EQ(shown[0].layer, plus->layer.lock()->name) << "on its button, not under the panel";
    }
    world.click(*(*panel->levelUpButtons)[0], 30, 30);
    world.tick();
    EXPECT_EQ(player.skills[0], 6);
    EXPECT_EQ(player.freeSkillPoints, 1);
    // The button is clicked again with a point still free: the skill must stay at 6.
    world.click(*(*panel->levelUpButtons)[0], 30, 30);
    world.tick();
    EXPECT_EQ(player.skills[0], 6) << "capped at twice the level";
    EXPECT_TRUE((*panel->levelUpButtons)[0]->isHidden());
    // The remaining point goes to a skill at 1, far from the cap of 6, which shows that the limit
    // applies to each skill separately.
    world.click(*(*panel->levelUpButtons)[1], 30, 30);
    world.tick();
    EXPECT_EQ(player.skills[1], 2);
    EXPECT_EQ(player.freeSkillPoints, 0);
    world.tick();
    EXPECT_FALSE(panel->levelUpButtons) << "the buttons go with the last point";
    EXPECT_FALSE(panel->skillPoints);
}

// Needs neither world nor fixture, as levelProgress is static and works from the player passed in.
// The pair is the experience gained within the level and the amount the level takes: 0 of 1000 for
// a new captain.
TEST(PlayerLevels, TheBarShowsExperienceIntoTheLevel) {
    definitions::character::PlayerDefinition player;
    player.level = 1;
    player.experience = 0;
    EXPECT_EQ(panels::PlayerPanel::levelProgress(player), std::make_pair(0, 1000));
}

TEST_F(Shops, TheMechanicListsFittedThenSpareItemsAndFlipsRowsInPlace) {
    using namespace definitions::item;
    auto ship = player.ships[0];
    auto fittedGun = Weapon::create();
    auto engine = EngineDefinition::create();
    // The null entry is an empty gun slot. It lets the spare gun be fitted later without pushing
    // out the one already there.
    ship->weapons = {fittedGun, nullptr};
    ship->engines = {engine};
    auto spareBay = SpecialWeapon::create();
    auto spareGun = Weapon::create();
    auto device = BridgeItem::create();
    auto oddity = ItemDefinition::create();
    // Stored out of order on purpose: the panel has to group by kind, guns before bays before
    // bridge items, and pass over the plain item that belongs to none.
    player.items = {device, spareBay, oddity, spareGun};
    const auto panel = panels::ShipPanel::create();
    ASSERT_EQ(panel->shopItems.size(), 4u) << "no fitted engine, nothing that is no kind";
    const std::vector<std::shared_ptr<ItemDefinition>> expected = {fittedGun, spareGun, spareBay, device};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(panel->shopItems[i]->tag.as<ItemDefinition>(), expected[i]) << i;
    EXPECT_TRUE(panel->shopItems[0]->equipped);

    world.tick();
    // The row is held on to so that the later check can compare pointers: fitting an item must
    // change this row, not replace it with a new one.
    const auto spareRow = panel->shopItems[1];
    world.click(*spareRow->buy, 40, 20);
    world.tick();
    EXPECT_TRUE(spareRow->equipped) << "the free gun slot takes it";
    EXPECT_EQ(ship->weapons[1], spareGun);
    EXPECT_EQ(panel->shopItems[1], spareRow) << "the row keeps its place";
    // Fitting moves the gun out of the stores; left in both places it could be fitted twice.
    EXPECT_EQ(std::count(player.items.begin(), player.items.end(), spareGun), 0);
    world.click(*panel->shopItems[0]->buy, 40, 20);
    world.tick();
    EXPECT_FALSE(panel->shopItems[0]->equipped);
    // The way back: an item taken off the ship is added at the end of the stores.
    EXPECT_EQ(player.items.back(), fittedGun);
}

TEST_F(Shops, WhatTheCaptainCannotPayForIsShownRedAndAHullSaysWhyItIsNotSold) {
    // Reads the colour in the form the text helper stored it, which is why the tests compare it
    // with a sample text set in red rather than with a number.
    const auto colourOf = [](const qor::game::Entity& e) { return e.vars->get("oldColor").toString(); };
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    // The fonts have to be set up before the sample text below is laid out.
    qor::font::BitmapFont::init(&fonts);
    auto red = qor::game::Entity::create();
    red->getHelper()->setText("$1", 11, 0xFF0000);

    items({item("Laser", 300)});
    // One short of the price, then exactly the price: having just enough must count as affordable.
    player.money = 299;
    auto dealer = ShipItems::create();
    ASSERT_FALSE(dealer->shopItems.empty());
    for (const auto& row : dealer->shopItems) EXPECT_EQ(colourOf(*row->costDisplay), colourOf(*red)) << "out of reach";
    player.money = 300;
    // Rebuilds the rows of the open dealer, so the colours are worked out again from the new
    // amount of money.
    dealer->constructShop();
    for (const auto& row : dealer->shopItems) EXPECT_NE(colourOf(*row->costDisplay), colourOf(*red)) << "affordable";
    player.money = 5000;
    dealer->remove();

    // A hull out of reach says every reason, with its numbers and the way to the level. (No
    // armour is drawn onto these hulls at this seed: the price is the plain one.)
    const std::string money = "You cannot afford to buy this. It costs $9,000; you hold $5,000.";
    // The advice depends on the cap of twice the level. At level 1 the cap is 2, below the 5
    // already held, so points cannot be spent; at level 3 it is 6, which leaves room for one.
    const std::string gainALevel = "Barge needs Piloting Level 7 (you have 5): gain a level (trade or fight) for skill points.";
    const std::string spend = "Barge needs Piloting Level 7 (you have 5): spend skill points on Piloting in the Player tab.";
    struct Case {
        int price, piloting, level;
        std::string title, says;
    };
    // Money alone, piloting alone with each kind of advice, then both together: there the title is
    // the one for money and the reasons follow each other, separated by a space.
    for (const auto& c : {Case{9000, 1, 1, "Insufficient Funds", money},
                          Case{900, 7, 1, "Piloting Level Too Low", gainALevel},
                          Case{900, 7, 3, "Piloting Level Too Low", spend},
                          Case{9000, 7, 1, "Insufficient Funds", money + " " + gainALevel}}) {
        SCOPED_TRACE(c.says);
        player.level = c.level;
        player.freeSkillPoints = 2;
        // The yard keeps its offer between visits, so without this the second case would still
        // show the Barge of the first, at its old price and level.
        world.world->setTimedData("shipmerchant_0", core::Dynamic());  // a fresh offer
        ships({hull("Barge", c.price, c.piloting)});
        core::PlainRandom::seed(3);
        const auto yard = ShipMerchant::create();
        world.tick(5);
        ASSERT_EQ(yard->shopItems.size(), 2u) << "the current ship, then the offer";
        const auto& dear = yard->shopItems[1];
        // The button is disabled for buying, yet a click on it must still bring up the notice that
        // explains the refusal.
        ASSERT_FALSE(dear->buy->button->enabled);
        world.click(*dear->buy, 40, 20);
        world.tick();
        std::vector<std::shared_ptr<gui::CannotBuyNotify>> notices;
        // Removed entities can still be in the scene's list, so they are skipped; a notice from an
        // earlier case would otherwise upset the count of one.
        for (const auto& e : *world.scene->entities->every<gui::CannotBuyNotify>())
            if (!e->_removed) notices.push_back(std::static_pointer_cast<gui::CannotBuyNotify>(e));
        ASSERT_EQ(notices.size(), 1u) << "the notice says why";
        auto& notice = *notices.front();
        EXPECT_EQ(notice.heading, c.title);
        EXPECT_EQ(notice.reasons, c.says);
        EXPECT_EQ(player.money, 5000);
        EXPECT_EQ(player.ships[0]->name, "Old Tub");
        notice.remove();
        yard->remove();
        // Gives the removed notice and yard time to leave the scene before the next case opens its
        // own.
        world.tick(40);
    }
}
