// The game's own "items.dat" and "ships.dat": the positions the game names, the rules the
// items and hulls keep, and the pictures they name, which data/inventory.txt must list so
// that the content tests find them drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "base/WorldData.h"
#include "definitions/DefinitionFile.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/item/Weapon.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Misc.h"

using definitions::item::BridgeItem;
using definitions::item::ItemDefinition;
using definitions::ship::ShipDefinition;

namespace {

namespace item = definitions::item;

// Loads the game's real item and ship tables from the source tree and checks them against the
// rules the game relies on. The fixture sets the data folder, reads the sprite sheets, puts a bare
// world in the singleton's place and loads items before hulls; the tests then walk the loaded
// templates. source() reads the same files as plain text, so that recordCount and inventory work
// apart from the loader. Many checks go by position, so a record inserted in the middle of a file
// shifts those after it.
std::string source(const std::string& name) {
    std::ifstream in(std::string(VELLUMAR_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// data/inventory.txt: name to kind.
std::map<std::string, std::string> inventory() {
    std::map<std::string, std::string> names;
    std::istringstream lines(source("inventory.txt"));
    for (std::string line; std::getline(lines, line);) {
        // A "#" starts a comment anywhere in a line. What is left must hold both a name and a
        // kind, so blank and comment lines drop out; a name listed twice keeps its last kind.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream tokens(line);
        std::string name, kind;
        if (tokens >> name >> kind) names[name] = kind;
    }
    return names;
}

// Every record of a definition file, and whether any text holds a "#" (the record reader
// cuts lines there).
std::size_t recordCount(const std::string& file, bool& hashInText) {
    std::istringstream lines(source(file));
    std::size_t records = 0;
    hashInText = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind('[', 0) == 0) ++records;
        // A "#" in the first column marks a comment line and is allowed. Further along it would
        // cut text: "name=Gun #2" would be read as "name=Gun ".
        if (!line.empty() && line[0] != '#' && line.find('#') != std::string::npos) hashInText = true;
    }
    return records;
}

class RealShipsAndItems : public ::testing::Test {
protected:
    core::TraceCapture quiet;  // the sheets not drawn yet
    void SetUp() override {
        // The folder is set first because the sheets and both tables are read from it.
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::resource::SpriteSheetCollection::create();  // the game's pictures, as the loader reads them
        // The two tables, loaded in the world's order, without building the galaxy.
        base::WorldData::_singleton = std::make_shared<base::WorldData>();
        ItemDefinition::load();
        ShipDefinition::load();
    }
    void TearDown() override { platform::Files::reset(); }

    const ItemDefinition::List& items() const { return *ItemDefinition::allDefinitions; }
    const std::vector<ShipDefinition::Ptr>& ships() const { return *ShipDefinition::allDefinitions; }
    template <class T> std::vector<std::shared_ptr<T>> itemsOf() const {
        // The cast also accepts subclasses, and the items keep their file order, so front() is the
        // first record of that kind in "items.dat".
        std::vector<std::shared_ptr<T>> out;
        for (const auto& i : items())
            if (auto t = std::dynamic_pointer_cast<T>(i)) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(RealShipsAndItems, EveryItemRecordIsATemplateInItsPlace) {
    bool hash = false;
    EXPECT_EQ(items().size(), recordCount("items.dat", hash)) << "no gaps";
    EXPECT_FALSE(hash) << "no # in a record's text";
    EXPECT_LE(items().size(), 100u);
    // The next test reads position 3 through a static cast that relies on this type, and position
    // 8 is the item a find falls back on.
    for (const int bay : {3, 8, 11}) EXPECT_TRUE(std::dynamic_pointer_cast<item::SpecialWeapon>(items()[bay])) << bay;
    EXPECT_TRUE(std::dynamic_pointer_cast<item::WeaponCannon>(items()[36])) << "every hull's default gun";
    EXPECT_TRUE(std::dynamic_pointer_cast<item::Weapon>(items()[39]));
    // The default find has the template number and the picture of item 8 but is an object of its
    // own, so changing a find leaves the template as it was.
    const auto find = std::dynamic_pointer_cast<ItemDefinition>(definitions::TradeableDefinition::_getDefaultTradeable());
    ASSERT_TRUE(find) << "the item a find falls back on";
    EXPECT_EQ(find->templateNumber, 8);
    EXPECT_NE(find, items()[8]);
    EXPECT_EQ(find->im, items()[8]->im);
    EXPECT_FALSE(find->deprecated);
    for (const auto& i : items()) {
        EXPECT_FALSE(i->name.empty()) << i->templateNumber;
        EXPECT_FALSE(i->description.empty()) << i->name;
        EXPECT_TRUE(i->im) << i->name << ": its picture " << i->imName;
    }
}

TEST_F(RealShipsAndItems, TheEngineAndTheBaysTheGameNames) {
    const auto engine = itemsOf<item::EngineDefinition>().front();
    EXPECT_GE(engine->mapSpeed, 0.8) << "every hull's engine";
    EXPECT_LE(engine->mapSpeed, 1.2);

    // The first record of a kind must be no stronger than the others in damage and in level; ties
    // pass. A weaker bay therefore has to be placed before the present first one.
    const auto weakest = [](const auto& kind) {
        for (const auto& other : kind) {
            EXPECT_LE(kind.front()->damage, other->damage) << other->name;
            EXPECT_LE(kind.front()->weaponsLevel, other->weaponsLevel) << other->name;
        }
    };
    weakest(itemsOf<item::SpecialWeaponLaserBay>());  // the start ship's
    weakest(itemsOf<item::SpecialWeaponMissileBay>());

    const auto strong = std::static_pointer_cast<item::SpecialWeapon>(items()[3]);
    EXPECT_GE(strong->weaponsLevel, 30);
    // The level-40 ally's bay is one that level 40 favours.
    EXPECT_GT(qor::tools::Misc::mapLevelToProbability(40, items()[11]->spawnLevel), 1);

    int sellable = 0;
    for (const auto& bay : itemsOf<item::SpecialWeapon>()) {
        EXPECT_GE(bay->weaponsLevel, 0) << bay->name;
        EXPECT_LE(bay->weaponsLevel, 50) << bay->name;
        EXPECT_GE(bay->rechargeTicks, 500) << bay->name;
        EXPECT_LE(bay->rechargeTicks, 3000) << bay->name;
        EXPECT_FALSE(bay->deprecated);
    }
    // Adds 1 for each item of whatever class that is not deprecated and whose weapons level is
    // below 10.
    for (const auto& i : items()) sellable += !i->deprecated && i->weaponsLevel < 10;
    EXPECT_GE(sellable, 12) << "a new captain finds something to buy";
}

TEST_F(RealShipsAndItems, EachBridgeDeviceOnceWithAStrengthItsReaderCanUse) {
    std::set<std::string> kinds;
    for (const auto& device : itemsOf<BridgeItem>()) {
        SCOPED_TRACE(device->getClass().name());
        // insert reports false for a class name already in the set, so a second record of the same
        // device fails here.
        EXPECT_TRUE(kinds.insert(device->getClass().name()).second) << "once";
        const std::string picture = device->imageName();
        // The item shows the first frame of its device's animation: an imageName of "shield.png"
        // would call for "shield0000.png".
        EXPECT_EQ(device->imName, picture.substr(0, picture.size() - 4) + "0000.png");
        EXPECT_NE(device->name, "Bridge Device") << "named by its kind or the quotes";
        EXPECT_LE(device->attributeLow, device->attributeHigh);
        // A template starts at the low end of its range.
        EXPECT_DOUBLE_EQ(device->attribute, device->attributeLow);
        EXPECT_NE(device->attributeName, "Recharge Time") << "none of them lasts as long as it is strong";
        EXPECT_GT(device->rechargeTicks, 0);
    }
    EXPECT_EQ(kinds.size(), 29u) << "every kind but the two the game makes itself";

    // What reads each strength, and the range that makes sense to it.
    const std::map<std::string, std::pair<double, double>> ranges = {
        {"ArmorUp", {1, 200}},       {"Critical", {1, 100}},        {"Deflection", {1, 100}},
        {"DrainShields", {1, 100}},  {"Fear", {1, 100}},            {"FleeStop", {1, 100}},
        {"ImprovedFighters", {1, 200}}, {"ImprovedFlee", {1, 200}}, {"HyperGenerator", {1, 200}},
        {"Distress", {1, 50}},
    };
    for (const auto& device : itemsOf<BridgeItem>()) {
        // Cuts the common prefix off the class name, so that "definitions.item.BridgeItemFear" is
        // looked up as "Fear".
        const std::string kind = device->getClass().name().substr(std::string("definitions.item.BridgeItem").size());
        if (kind == "Mining" || kind == "SearchPlanet") {
            // A pod count, and the odds of a run that finds nothing: (count + 1) / high.
            EXPECT_GE(device->attributeLow, 1) << kind;
            EXPECT_LE(device->attributeHigh - 1, 20) << kind;
            // A low of 1 with a high of 5 gives 2 / 5 = 0.4 and passes; a low of 2 with a high of
            // 6 gives 3 / 6 = 0.5 and fails.
            EXPECT_LT((device->attributeLow + 1) / device->attributeHigh, 0.5) << "most runs find something";
            continue;
        }
        const auto range = ranges.find(kind);
        // A kind without a row in the table goes unchecked, so a new device needs a row of its own
        // to have its strength tested.
        if (range == ranges.end()) continue;
        EXPECT_GE(device->attributeLow, range->second.first) << kind;
        EXPECT_LE(device->attributeHigh, range->second.second) << kind;
    }
}

TEST_F(RealShipsAndItems, EveryHullRecordIsATemplateOnAHullSheet) {
    bool hash = false;
    // The number of hulls is written out here and in the next check, so adding a record to
    // "ships.dat" means changing both.
    ASSERT_EQ(ships().size(), 32u);
    EXPECT_EQ(recordCount("ships.dat", hash), 32u) << "no gaps";
    EXPECT_FALSE(hash);
    const auto sheets = qor::resource::SpriteSheetCollection::sheetNames("vellumar");
    for (std::size_t p = 0; p < ships().size(); ++p) {
        const ShipDefinition& hull = *ships()[p];
        SCOPED_TRACE(hull.name);
        EXPECT_EQ(hull.templateNumber, static_cast<int>(p));
        // Compares the addresses of the class records: a hull left as a plain ShipDefinition
        // fails, since each has to be of a subclass.
        EXPECT_NE(&hull.getClass(), &ShipDefinition::staticClass()) << "a hull class";
        ASSERT_TRUE(hull.im);
        // Drops the four characters of ".png", so a hull picture "scout.png" needs a sheet called
        // "scout".
        const std::string sheet = hull.im->id.substr(0, hull.im->id.size() - 4);
        EXPECT_NE(std::find(sheets.begin(), sheets.end(), sheet), sheets.end()) << "drawn on the sheet of its name";
        const double file = hull.untransformedHealth;
        // No hull may fall between the two bounds: 1999 and 9000 pass, 2000 and 8999 fail.
        EXPECT_TRUE(file < 2000 || file >= 9000) << file;
        EXPECT_GE(hull.spawnLevel, 0);
        EXPECT_LE(hull.spawnLevel, 50);
    }
}

TEST_F(RealShipsAndItems, TheHullsTheGameNamesByPosition) {
    EXPECT_FALSE(ships()[0]->secondary());
    // Ties pass, so other hulls may share the lowest or the highest level; only one that lies
    // outside hulls 0 and 21 fails.
    for (const auto& hull : ships()) {
        EXPECT_GE(hull->spawnLevel, ships()[0]->spawnLevel) << "0 is the level-0 ship";
        EXPECT_LE(hull->spawnLevel, ships()[21]->spawnLevel) << "21 is the strongest";
        EXPECT_LE(hull->totalHealth, ships()[21]->totalHealth);
    }
    const ShipDefinition& start = *ships()[22];
    EXPECT_TRUE(start.purchasable());
    EXPECT_GE(start.getSlots(), 2) << "a laser bay and a missile bay";
    EXPECT_LE(start.price, 10000);
    EXPECT_GE(start.cargoSpace, 25);
    EXPECT_LE(start.cargoSpace, 35);
    // Reads record 22 from the file itself, since the check is on the text "0" in its extradata
    // and not on the number in the template.
    const auto file = qor::tools::ConfigFile::create(platform::ByteArray::fromString(source("ships.dat")));
    const auto props = definitions::DefinitionFile::getExtraData(*file->getHash()[22]);
    EXPECT_EQ(props->get("pilotingLevel").str(), "0");
    EXPECT_TRUE(std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(ships()[23]));
    EXPECT_GT(ships()[23]->cargoSpace, 0);
    // ESCORTS holds positions in the ship table, so moving a record can put a hull of another
    // group at one of them.
    for (const int escort : ShipDefinition::ESCORTS) EXPECT_EQ(ships()[escort]->group, "Tender") << escort;
}

// Escorts come into a fleet of any level, so they stay light whatever their spawn level; the
// other hulls grow in every respect together. The start hull is given to a captain in an
// escape pod, so it costs nothing: it stands out of the price ladder, and only there.
TEST_F(RealShipsAndItems, HealthPriceSpawnLevelAndPilotingRiseTogether) {
    const auto start = ShipDefinition::getTemplate(definitions::character::PlayerDefinition::START_SHIP);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->price, 0) << start->name << " is given to a captain in a pod";
    std::set<std::pair<int, int>> offers;
    // Tells by pointer whether a hull is the template at one of the escort positions.
    const auto inFleets = [this](const auto& hull) {
        return std::ranges::any_of(ShipDefinition::ESCORTS, [&](int i) { return ships()[i] == hull; });
    };
    // Secondary hulls count as escorts too, which takes them out of the health comparison below,
    // though not out of the price and piloting ones.
    const auto escort = [&](const auto& hull) { return hull->secondary() || inFleets(hull); };
    for (const auto& a : ships()) {
        if (inFleets(a)) {
            EXPECT_LT(a->untransformedHealth, 1000) << a->name << " is an escort";
        }
        for (const auto& b : ships()) {
            // Each pair with different levels is compared once, with the lower one as a: levels 3
            // and 5 meet when a is the 3. Two hulls of level 5 are never compared, so they may
            // differ freely.
            if (a->spawnLevel >= b->spawnLevel) continue;
            if (!escort(a) && !escort(b)) {
                EXPECT_LE(a->untransformedHealth, b->untransformedHealth) << a->name << " " << b->name;
                EXPECT_LE(a->totalHealth, b->totalHealth) << a->name << " " << b->name;
            }
            // The start hull is told by its name and left out on either side; at a price of 0 it
            // would fail against a cheaper-level hull that costs something.
            if (a->name != start->name && b->name != start->name) {
                EXPECT_LE(a->price, b->price) << a->name << " " << b->name;
            }
            // Piloting has no exceptions: escorts and the start hull must fit in as well.
            EXPECT_LE(a->pilotingLevel, b->pilotingLevel) << a->name << " " << b->name;
        }
        // The set holds pairs of price and piloting level, so two hulls that agree in both count
        // as one offer towards the ten.
        if (a->purchasable() && a->pilotingLevel <= 10) offers.insert({a->price, a->pilotingLevel});
    }
    EXPECT_GE(offers.size(), 10u) << "the shipyard has a ladder to climb";
}

TEST_F(RealShipsAndItems, ThePicturesTheFilesAndTheCodeNameAreInTheInventory) {
    const auto listed = inventory();
    // A name listed under the wrong kind fails just like one that is not listed.
    const auto expect = [&](const std::string& name, const std::string& kind) {
        const auto entry = listed.find(name);
        EXPECT_TRUE(entry != listed.end() && entry->second == kind) << name << " as " << kind;
    };
    for (const auto& i : items()) expect(i->imName, "image");
    for (const auto& hull : ships()) {
        expect(hull->im->id, "image");
        expect(hull->convertDefinitionToOverlayImageName(*hull), "image");
    }
    // Goes through the class registry and not the item table, so devices without a record in
    // "items.dat" have their pictures checked too. The base class matches the prefix as well and
    // is left out; each other class is made once, just to ask for its picture.
    for (const core::ClassInfo* cls : core::Registry::all())
        if (cls->name().rfind("definitions.item.BridgeItem", 0) == 0 && cls != &BridgeItem::staticClass())
            expect(std::static_pointer_cast<BridgeItem>(cls->make())->imageName(), "frames");
    expect("bomba.png", "image");
    expect("bomba-light.png", "image");
}
