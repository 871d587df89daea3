// Ship hulls: the ship file, the health and piloting transforms, prices, slots by item
// kind, copies for new owners, saving, the hull classes and the shipyard's modifiers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/WorldData.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/modifier/ModifierArmor.h"
#include "definitions/modifier/ModifierCriticalHit.h"
#include "definitions/ship/ShipDefinitionColossus.h"
#include "definitions/ship/ShipDefinitionDreadnought.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/ship/ShipDefinitionExplode.h"
#include "definitions/ship/ShipDefinitionFreighter.h"
#include "definitions/ship/ShipDefinitionFrigate.h"
#include "definitions/ship/ShipDefinitionLargeSupport.h"
#include "definitions/ship/ShipDefinitionLoot.h"
#include "definitions/ship/ShipDefinitionScout.h"
#include "definitions/ship/ShipDefinitionSmallSupport.h"
#include "definitions/ship/ShipDefinitionSupport.h"
#include "qor/json/JSON.h"
#include "src/definitions/ItemWorld.h"

using definitions::ship::ShipDefinition;
using items_test::ItemWorld;
using items_test::shipRecord;

namespace {

namespace item = definitions::item;
namespace modifier = definitions::modifier;
namespace ship = definitions::ship;

// Follows ship hulls from file record to fitted ship: a test hands records to build, fetches the
// resulting templates by position, and then copies, equips, prices or saves them. Default engines
// and guns come from the item tables, so build has to run before a hull is created; a hull made
// earlier has empty slot lists, as HullsBeforeTheTables shows. Hulls made with a class's own
// create() show the class defaults alone, while those from getTemplate also carry the values of
// their record.
class Hulls : public ::testing::Test {
protected:
    // Also collects the trace messages, which is how the tests see that a wrong class name or a
    // hull without a definition was reported.
    ItemWorld world;
    // The item file is the same for all tests here and only the ship records vary. Without records
    // the hull classes can still be created directly, since their default fittings need the items
    // alone.
    void build(const std::string& ships = "") { world.build(items_test::standardItems(), ships); }
};

}  // namespace

// Feeds four records of which three become hulls. The one without a picture is skipped but still
// uses up position 1, so the list index and the template number part ways after it: the third
// record is getTemplate(1) with templateNumber 2.
TEST_F(Hulls, TheShipFileGivesEachHullItsClassAndProperties) {
    build(shipRecord("Frigate", {{"name", "Raven"}, {"price", "20000"}, {"cargo", "300"}, {"health", "21000"},
                                 {"fuel", "850"}, {"spawnLevel", "12"}, {"pilotingLevel", "4"}}) +
          "[No picture]\nextradata=class=Scout\n" + shipRecord("frigate", {{"health", "2000"}}) +
          shipRecord("Scout", {{"health", "1999"}}));

    // The size must hold before the lookups below, which dereference templates 0 to 2 without
    // checking them.
    ASSERT_EQ(ShipDefinition::allDefinitions->size(), 3u);
    const auto raven = std::dynamic_pointer_cast<ship::ShipDefinitionFrigate>(ShipDefinition::getTemplate(0));
    ASSERT_TRUE(raven);
    EXPECT_EQ(raven->name, "Raven");
    EXPECT_EQ(raven->group, "Frigate");
    EXPECT_EQ(raven->price, 20000);
    EXPECT_EQ(raven->cargoSpace, 300);
    EXPECT_EQ(raven->untransformedHealth, 21000);
    // The file's 21000 is halfway from 2000 to 40000, so the health is 0.5 cubed times 400000,
    // which is 50000. The raw file value stays readable in untransformedHealth.
    EXPECT_DOUBLE_EQ(raven->totalHealth, 50000);
    EXPECT_DOUBLE_EQ(raven->health, 50000);
    EXPECT_EQ(raven->totalFuel, 850);
    EXPECT_EQ(raven->fuel, 850);
    // 4 * 5 / 8 is 2.5, cut to 2.
    EXPECT_EQ(raven->pilotingLevel, 2);
    EXPECT_EQ(raven->spawnLevel, 12);
    ASSERT_TRUE(raven->im);

    // Class names are matched by case: "frigate" is not "Frigate", so the record is reported and
    // falls back to the plain base class instead of being dropped.
    const auto plain = ShipDefinition::getTemplate(1);
    EXPECT_EQ(&plain->getClass(), &ShipDefinition::staticClass());
    EXPECT_EQ(plain->templateNumber, 2) << "hulls keep their record position";
    EXPECT_TRUE(world.traces.contains("Incorrect ship class: frigate"));
    // A file health of exactly 2000 is where the cubic curve starts, so it gives 0, while the 1999
    // of the next hull lies below the curve and is kept as it is.
    EXPECT_EQ(plain->totalHealth, 0);
    EXPECT_EQ(plain->pilotingLevel, 1) << "a missing piloting level reads as 0";
    // The base class brings slots of its own, three for special weapons and one for an engine, but
    // no gun positions.
    EXPECT_EQ(plain->specialWeapons.size(), 3u);
    EXPECT_EQ(plain->engines.size(), 1u);
    EXPECT_TRUE(plain->weapons.empty());
    EXPECT_EQ(ShipDefinition::getTemplate(2)->totalHealth, 1999);
}

// Both transforms are static and need no tables, so this runs without the fixture. From 2000
// upwards the health is 400000 * ((file - 2000) / 38000) cubed; anything lower, negative values
// included, passes through unchanged. Piloting is file * 5 / 8 cut to a whole number, and at least
// 1.
TEST(HullTransforms, HealthGrowsWithTheCubeFrom2000AndPilotingIsFiveEighths) {
    struct HealthCase {
        double file, health;
    } healths[] = {{1999, 1999}, {2000, 0}, {21000, 50000}, {40000, 400000}, {-5, -5}};
    for (const auto& c : healths) EXPECT_NEAR(ShipDefinition::transformHealth(c.file), c.health, 1e-6) << c.file;
    // 8000 / 38000 is about 0.2105; its cube times 400000 is about 3732.3, hence the tolerance of
    // 1.
    EXPECT_NEAR(ShipDefinition::transformHealth(10000), 3732, 1);
    struct PilotingCase {
        int file, piloting;
    } pilots[] = {{0, 1}, {3, 1}, {4, 2}, {5, 3}, {10, 6}, {16, 10}, {-8, 1}};
    // 3 gives 1.875 and so 1, which shows cutting rather than rounding; 5 gives 3.125 and so 3; 0
    // and -8 are lifted to the minimum of 1.
    for (const auto& c : pilots) EXPECT_EQ(ShipDefinition::transformPilotingLevel(c.file), c.piloting) << c.file;
}

// Prices depend on the hull's price and on the share of fuel or health that is missing. One hull
// is reused for all rows, so each row sets all five inputs and nothing carries over from the row
// before.
TEST_F(Hulls, FuelRepairAndAskingPrices) {
    build();
    auto hull = ship::ShipDefinitionScout::create();
    struct Case {
        int price;
        double totalFuel, fuel, totalHealth, health;
        int fuelCost, healthCost;
    } cases[] = {
        {10000, 1000, 995, 400, 200, 0, 100},   // the price counts as 20000 at least
        {50000, 1000, 0, 1000, 0, 100, 500},    // a wreck costs 1% of the price
        {50000, 1000, 1000, 0, 0, 0, 0},        // a hull of no total health has nothing to repair
    };
    // Repair takes 1% of the price times the missing share of health: in the first row 1% of 20000
    // is 200, and half the health is gone, which gives 100. The five missing units of fuel there
    // are too few to cost anything, as the result is cut to 0. The last row must not divide by its
    // total health of 0.
    for (const auto& c : cases) {
        hull->price = c.price;
        hull->totalFuel = c.totalFuel;
        hull->fuel = c.fuel;
        hull->totalHealth = c.totalHealth;
        hull->health = c.health;
        EXPECT_EQ(hull->fuelCost(), c.fuelCost);
        EXPECT_EQ(hull->healthCost(), c.healthCost);
    }

    hull->price = 1000;
    EXPECT_EQ(hull->getSpecialAbilities(), "");
    hull->modifiers = {std::make_shared<modifier::ModifierArmor>(), std::make_shared<modifier::ModifierDefinition>()};
    // Each modifier raises the price by a quarter, the nameless one too: 1000 * 1.25 * 1.25 is
    // 1562.5, cut to 1562. The minimum of 20000 used for fuel and repair does not apply here.
    EXPECT_EQ(hull->getModifiedPrice(), 1562);
    EXPECT_EQ(hull->getSpecialAbilities(), "10% Armor") << "a nameless modifier costs but lists nothing";
    hull->modifiers.push_back(std::make_shared<modifier::ModifierCriticalHit>());
    // With two named modifiers the list is joined by "and"; the nameless one between them leaves
    // no gap or doubled joiner.
    EXPECT_EQ(hull->getSpecialAbilities(), "10% Armor and Critical Hit");
}

// A critical hit belongs to things that fire, so guns and special weapons take it while hulls and
// bridge items refuse it; armor is accepted by a hull.
TEST_F(Hulls, ModifiersFitWhatTheyApplyTo) {
    build();
    const auto critical = std::make_shared<modifier::ModifierCriticalHit>();
    const auto armor = std::make_shared<modifier::ModifierArmor>();
    EXPECT_FALSE(critical->appliesTo(*ship::ShipDefinitionColossus::create()));
    EXPECT_TRUE(critical->appliesTo(*item::WeaponCannon::create()));
    EXPECT_TRUE(critical->appliesTo(*item::SpecialWeaponLaserBay::create()));
    EXPECT_FALSE(critical->appliesTo(*item::BridgeItemShield::create()));
    EXPECT_TRUE(armor->appliesTo(*ship::ShipDefinitionColossus::create()));
}

// Equipping picks the slot list by the item's class and needs an empty place in it; unequipping
// searches by object identity. Both answer false, and change nothing the test can see, when there
// is no such place or object.
TEST_F(Hulls, ItemsGoToTheSlotsOfTheirKind) {
    build();
    auto hull = ship::ShipDefinitionScout::create();
    ASSERT_EQ(hull->engines.size(), 1u);
    const auto defaultEngine = hull->engines[0];
    ASSERT_TRUE(std::dynamic_pointer_cast<item::EngineDefinition>(defaultEngine));
    EXPECT_FALSE(hull->equipItem(item::EngineDefinition::create())) << "the one engine slot is taken";
    // A round trip through JSON yields an engine with the same saved content but a different
    // address, so a comparison by value would wrongly accept it.
    const auto lookalike = std::dynamic_pointer_cast<item::ItemDefinition>(
        qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(defaultEngine))).object());
    EXPECT_FALSE(hull->unequipItem(lookalike)) << "only that very object";
    EXPECT_TRUE(hull->unequipItem(defaultEngine));
    // The place is emptied rather than removed, so the slot count stays at 1 and the next engine
    // fits again.
    EXPECT_EQ(hull->engines.size(), 1u);
    EXPECT_TRUE(hull->equipItem(item::EngineDefinition::create()));
    EXPECT_FALSE(hull->equipItem(item::ItemDefinition::create())) << "an item of no slot kind";
    EXPECT_FALSE(hull->unequipItem(item::ItemDefinition::create()));

    auto freighter = ship::ShipDefinitionFreighter::create();
    const auto bay = item::SpecialWeaponLaserBay::create();
    const auto gun = item::WeaponCannon::create();
    const auto device = item::BridgeItemShield::create();
    // This class has no gun positions, so one empty place is added by hand; without it the cannon
    // would be refused.
    freighter->weapons = {nullptr};
    for (const auto& i : std::vector<ShipDefinition::ItemPtr>{bay, gun, device}) EXPECT_TRUE(freighter->equipItem(i));
    const auto engine = freighter->engines[0];
    // The two lists hold the same four items in different orders: here the engine comes before the
    // gun, in getAllItems after it. Empty places, such as the freighter's two other bays, are left
    // out of both.
    EXPECT_EQ(freighter->equippedItems(), (ShipDefinition::ItemList{bay, engine, gun, device}));
    EXPECT_EQ(freighter->getAllItems(), (ShipDefinition::ItemList{bay, gun, engine, device}));
}

// The template is damaged, drained and stripped of a gun first, so that the copy shows which
// values come from the totals and class defaults and which from the source ship.
TEST_F(Hulls, ACopyIsNewUndamagedFullAndFittedWithItsClassDefaults) {
    build(shipRecord("Support", {{"name", "Tender"}, {"health", "1500"}, {"fuel", "700"}, {"cargo", "12"},
                                 {"price", "3000"}, {"pilotingLevel", "8"}, {"spawnLevel", "4"}}));
    const auto tender = ShipDefinition::getTemplate(0);
    tender->health = 10;
    tender->fuel = 5;
    tender->modifiers = {std::make_shared<modifier::ModifierArmor>()};
    tender->weapons[0] = nullptr;

    const auto copy = tender->copyForNewShip();
    EXPECT_TRUE(std::dynamic_pointer_cast<ship::ShipDefinitionSupport>(copy));
    EXPECT_EQ(copy->name, "Tender");
    EXPECT_EQ(copy->templateNumber, 0);
    EXPECT_EQ(copy->health, 1500);
    EXPECT_EQ(copy->fuel, 700);
    EXPECT_EQ(copy->cargoSpace, 12);
    // The record's 8 becomes 8 * 5 / 8 = 5 when the file is read; the copy takes that result and
    // must not transform it again, which would give 3.
    EXPECT_EQ(copy->pilotingLevel, 5);
    EXPECT_EQ(copy->spawnLevel, 4);
    EXPECT_EQ(copy->im, tender->im);
    EXPECT_EQ(copy->slotCoords, tender->slotCoords) << "shared";
    ASSERT_EQ(copy->modifiers.size(), 1u);
    EXPECT_EQ(copy->modifiers[0], tender->modifiers[0]) << "the same modifier objects";
    ASSERT_EQ(copy->weapons.size(), 2u);
    for (const auto& gun : copy->weapons) {
        ASSERT_TRUE(std::dynamic_pointer_cast<item::WeaponCannon>(gun)) << "the default gun, not the copied ship's";
        EXPECT_EQ(gun->name, "Armour Laser") << "with its pictures and names set up";
    }
    // Each position gets its own cannon object, so changing one gun leaves the other alone.
    EXPECT_NE(copy->weapons[0], copy->weapons[1]);

    // A hull created without a record and of no particular class still copies to a plain hull,
    // with a trace message instead of a failure.
    auto stray = ShipDefinition::create();
    EXPECT_EQ(&stray->copyForNewShip()->getClass(), &ShipDefinition::staticClass());
    EXPECT_TRUE(world.traces.contains("No definition set!"));
}

// Saves an owned ship as text and reads it back, with modifiers, a filled and some empty bays, and
// damage that must survive.
TEST_F(Hulls, ASavedShipReadsBackWithItsItemsAndModifiers) {
    build(shipRecord("Frigate", {{"name", "Raven"}, {"health", "1200"}}));
    auto owned = ShipDefinition::getTemplate(0)->copyForNewShip();
    owned->modifiers = {std::make_shared<modifier::ModifierArmor>(), std::make_shared<modifier::ModifierCriticalHit>()};
    owned->health = 600;
    owned->specialWeapons[1] = item::SpecialWeaponLaserBay::create();

    const std::string text = qor::json::JSON::encode(core::Dynamic(owned));
    // A modifier is stored as nothing but its class name, since its effect lies in the class;
    // reading creates a fresh object of that class.
    EXPECT_NE(text.find(R"({"proto":"definitions.modifier.ModifierArmor"})"), std::string::npos) << text;
    EXPECT_EQ(text.find("slotCoords"), std::string::npos);
    const auto back = qor::json::JSON::decode(text).as<ship::ShipDefinitionFrigate>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->health, 600);
    EXPECT_EQ(back->name, "Raven");
    // Pictures are not part of the text. A loaded ship has none until setupImages fetches the
    // shared one of its template, which needs the ship tables to be loaded.
    EXPECT_FALSE(back->im);
    back->setupImages();
    EXPECT_EQ(back->im, ShipDefinition::getTemplate(0)->im);
    ASSERT_EQ(back->modifiers.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<modifier::ModifierArmor>(back->modifiers[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<modifier::ModifierCriticalHit>(back->modifiers[1]));
    EXPECT_NE(back->modifiers[0], owned->modifiers[0]);
    // Empty bays are saved as empty places, so the laser bay returns to position 1 instead of
    // sliding to the front.
    EXPECT_EQ(back->specialWeapons[0], nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<item::SpecialWeaponLaserBay>(back->specialWeapons[1]));
    EXPECT_EQ(back->spawnLevel, 0) << "not saved";
}

// A plain TEST without the fixture, so nothing here loads items or ships. Creation must cope with
// the absent tables: the group and slot coordinates are there, while the slot lists stay empty and
// fuel and health stay at 0.
TEST(HullsBeforeTheTables, AShipMadeBeforeTheItemsLoadKeepsOnlyItsClassConstants) {
    auto early = ship::ShipDefinitionFrigate::create();
    EXPECT_EQ(early->group, "Frigate");
    EXPECT_EQ(early->fuel, 0);
    EXPECT_EQ(early->health, 0);
    EXPECT_TRUE(early->specialWeapons.empty());
    EXPECT_TRUE(early->engines.empty());
    EXPECT_TRUE(early->bridge.empty());
    ASSERT_TRUE(early->slotCoords);
    EXPECT_EQ(early->slotCoords->size(), 5u);
}

// One row per class, in a fixed order: the checks after the loop address rows by index, so
// inserting or moving a row means changing those indices too.
TEST_F(Hulls, TheElevenHullClasses) {
    build();
    struct Case {
        ShipDefinition::Ptr hull;
        const char* group;
        int slots, engines, bridge, guns;
        bool purchasable, secondary, alwaysFlee;
        int escapeSpeed;
        bool shield;
    } cases[] = {
        {ship::ShipDefinitionFreighter::create(), "Barge", 3, 1, 3, 0, true, false, false, 500, false},
        {ship::ShipDefinitionDreadnought::create(), "Hulk", 5, 1, 3, 0, true, false, false, 500, false},
        {ship::ShipDefinitionFrigate::create(), "Frigate", 4, 1, 3, 0, true, false, false, 500, false},
        {ship::ShipDefinitionScout::create(), "Scout", 3, 1, 3, 0, true, false, false, 500, false},
        {ship::ShipDefinitionSupport::create(), "Tender", 0, 0, 3, 2, false, false, false, 3000, true},
        {ship::ShipDefinitionColossus::create(), "Colossus", 6, 1, 3, 0, true, false, false, 500, false},
        {ship::ShipDefinitionEscape::create(), "Pod", 0, 0, 0, 0, false, false, false, 3000, false},
        {ship::ShipDefinitionLoot::create(), "Loot", 0, 0, 3, 0, false, true, true, 200, false},
        {ship::ShipDefinitionLargeSupport::create(), "Tender", 1, 0, 3, 0, false, true, false, 3000, false},
        {ship::ShipDefinitionSmallSupport::create(), "Tender", 0, 0, 3, 1, false, true, false, 3000, true},
        {ship::ShipDefinitionExplode::create(), "Explode", 0, 0, 3, 0, false, true, true, 200, false},
    };
    for (const auto& c : cases) {
        const ShipDefinition& h = *c.hull;
        SCOPED_TRACE(h.getClass().name());
        EXPECT_EQ(h.group, c.group);
        // The slot count is available both as a method and as a field, and the two must agree with
        // each other and with the length of the bay list.
        EXPECT_EQ(h.getSlots(), c.slots);
        EXPECT_EQ(h.slots, c.slots);
        EXPECT_EQ(h.specialWeapons.size(), static_cast<std::size_t>(c.slots));
        EXPECT_EQ(h.engines.size(), static_cast<std::size_t>(c.engines));
        EXPECT_EQ(h.bridge.size(), static_cast<std::size_t>(c.bridge));
        EXPECT_EQ(h.weapons.size(), static_cast<std::size_t>(c.guns));
        for (const auto& gun : h.weapons) EXPECT_TRUE(std::dynamic_pointer_cast<item::WeaponCannon>(gun));
        // Bays and bridge places start empty, so the fitted items are just the default engines and
        // guns; a Support hull has 0 + 2.
        EXPECT_EQ(h.getAllItems().size(), static_cast<std::size_t>(c.engines + c.guns));
        EXPECT_EQ(h.purchasable(), c.purchasable);
        EXPECT_EQ(h.secondary(), c.secondary);
        EXPECT_EQ(h.alwaysFlee(), c.alwaysFlee);
        EXPECT_EQ(h.escapeSpeed(), c.escapeSpeed);
        EXPECT_EQ(h.shieldValid(), c.shield);
        EXPECT_DOUBLE_EQ(h.escapeChance(), c.engines ? 0 : 0.2) << "engines carry no escape chance";
        ASSERT_TRUE(h.slotCoords && h.cannonCoords && h.jetGlowPositions);
        EXPECT_EQ(h.engineCoords.size(), 2u);
    }
    EXPECT_FALSE(cases[6].hull->equipItem(item::SpecialWeaponLaserBay::create())) << "a pod has no slots";
    // The Colossus has 6 slots but 7 coordinates, so the coordinate list must not be used to count
    // slots.
    EXPECT_EQ(cases[5].hull->slotCoords->size(), 7u) << "more places than slots";
    cases[7].hull->engines = {item::EngineDefinition::create()};
    // Fitting an engine does not change the Loot hull's escape speed, although the classes that
    // come with an engine show 500.
    EXPECT_EQ(cases[7].hull->escapeSpeed(), 200);
    EXPECT_EQ(cases[0].hull->convertDefinitionToOverlayImageName(*cases[0].hull), "galaxyplayer-1.png");
}
