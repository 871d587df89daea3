/*
 * Checks the shipped ports, their pictures and the shop tables against what the docked scene
 * needs. The port tests start from ports(), which joins the galaxy maps with each dock's record
 * and extra data, and the fixture loads the game's sprite sheets first so that Resources can find
 * the frames. The shop test works without the fixture and loads the sheets and definitions itself.
 * Dock numbers tie it together: they carry both the system and the location.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ContentFolder.h"
#include "GalaxyFiles.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/DockedScene.h"

// Every port of the shipped trade.dat as the docked scene reads it: a backdrop whose
// pictures are drawn, buildings named for their trade location, pads with their small
// ships, animated props with their frames, a battle backdrop digit, the extra data's asteroids,
// fog and ambient loop (a sound of data/, the deep-space hiss on a dead place), and the services the game's road needs (a market on every planet, a port with
// all five in each system).

namespace {

using qor::resource::Resources;

// Built on the first call and then shared by the tests of this program. The folder passed in is a
// temporary, whose destructor resets the platform's folders as soon as construction ends.
const GalaxyFiles& galaxyFiles() {
    static const GalaxyFiles galaxy(ContentFolder::data());
    return galaxy;
}

const char* const TYPE_WORDS[] = {"commodities", "shipbuilder", "bar", "shipitems", "mechanic"};

// Surrounding blanks and one leading minus are accepted, so " -12 " passes, while "3.5", "+4" and
// an empty text fail.
bool isInteger(const std::string& text) {
    const auto t = core::trim(text);
    if (t.empty()) return false;
    for (std::size_t i = t[0] == '-' ? 1 : 0; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

struct Port {
    int number = 0;
    bool planet = false, dead = false;
    std::map<std::string, std::string> record, extra;
};

std::vector<Port> ports() {
    std::vector<Port> out;
    const auto& maps = galaxyFiles().maps();
    for (std::size_t s = 1; s < maps.size(); ++s)
        for (std::size_t i = 0; i < maps[s].locations.size(); ++i) {
            Port p;
            // Systems count from 1 in the maps but from 0 in the number: location 4 of system 2 is
            // dock 1004, and 1004 / 1000 gives 1 again. This holds while a system has fewer than
            // 1000 locations.
            p.number = static_cast<int>((s - 1) * 1000 + i);
            const auto extra = galaxyFiles().dock(p.number);
            // A location without extra data is no port and is left out of the list.
            if (!extra) continue;
            p.extra = *extra;
            p.record = galaxyFiles().dockRecord(p.number);
            // A beacon is drawn as a planet picture of its own and trades nothing.
            const auto& picture = maps[s].locations[i].picture;
            p.planet = picture.find("planet") != std::string::npos && picture != "planet0046.png";
            // Stations are drawn with planet pictures too; their port is the orbital one.
            if (p.record.count("background") && p.record.at("background") == "spacebattle0.png") p.planet = false;
            // The presence of either key is enough; its value is not looked at.
            p.dead = p.extra.count("dead") || p.extra.count("deadspace");
            out.push_back(p);
        }
    return out;
}

std::set<std::string> locationsOf(const Port& p) { return galaxyFiles().services(p.number); }

// The test framework makes a new fixture for each test, so the sheets are loaded anew each time,
// and the folder's destructor resets the platform's folders afterwards.
class DockBackdrops : public ::testing::Test {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override {
        data.loadSheets(qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName));
    }
    ContentFolder data = ContentFolder::data();
    core::TraceCapture quiet;
};

}  // namespace

TEST_F(DockBackdrops, EveryPortHasANameABackdropAndABattleDigit) {
    const auto all = ports();
    // Without a minimum, an empty list would let the loop below pass with nothing checked.
    ASSERT_GT(all.size(), 60u);
    for (const Port& p : all) {
        EXPECT_TRUE(p.extra.count("name")) << "dock " << p.number;
        ASSERT_TRUE(p.record.count("background")) << "dock " << p.number;
        const auto& background = p.record.at("background");
        const auto image = Resources::getImage(background);
        ASSERT_TRUE(image) << background;
        EXPECT_EQ(image->getWidth(), 800) << background;
        EXPECT_EQ(image->getHeight(), 600) << background;
        // The digit stands just before the four characters of ".png": in "spacebattle0.png", 16
        // characters long, it is at index 11. The length is asserted first so that the index
        // cannot wrap below zero.
        ASSERT_GE(background.size(), 5u);
        const char digit = background[background.size() - 5];
        EXPECT_TRUE(background.find("battle") != std::string::npos && digit >= '0' && digit <= '8') << background;
        if (p.extra.count("asteroids")) {
            EXPECT_TRUE(isInteger(p.extra.at("asteroids"))) << "dock " << p.number;
        }
        if (p.extra.count("fog")) {
            const auto parts = scenes::DockedScene::parseArraySyntax(p.extra.at("fog"));
            EXPECT_EQ(parts.size(), 8u) << "dock " << p.number;
            for (const auto& part : parts) EXPECT_TRUE(isInteger(part)) << "dock " << p.number;
        }
        ASSERT_TRUE(p.extra.count("ambientloop")) << "a silent port: dock " << p.number;
        const auto& loop = p.extra.at("ambientloop");
        // The tables name sounds as .mp3 while data/ holds them as .ogg, so the extension is
        // swapped before looking for the file.
        EXPECT_TRUE(std::filesystem::exists(std::string(VELLUMAR_SOURCE_DIR) + "/data/" +
                                            core::replaceAll(loop, ".mp3", ".ogg")))
            << loop;
        // This holds one way only: a dead place must play this loop, but a living port may play it
        // too.
        if (p.dead) {
            EXPECT_EQ(loop, "dockambient-deepspace.mp3") << "dock " << p.number;
        }
        if (p.record.count("track")) {
            EXPECT_TRUE(std::filesystem::exists(std::string(VELLUMAR_SOURCE_DIR) + "/data/" +
                                                core::replaceAll(p.record.at("track"), ".mp3", ".ogg")))
                << p.record.at("track");
        }
    }
}

TEST_F(DockBackdrops, EveryPropIsDrawnAndNamedForWhatItBecomes) {
    std::set<std::string> faults;
    for (const Port& p : ports())
        for (int n = 1; n <= 100; ++n) {
            const auto it = p.record.find("image" + std::to_string(n));
            if (it == p.record.end()) continue;
            const std::string& name = it->second;
            const auto image = Resources::getImage(name);
            if (!image) {
                faults.insert("not drawn: " + name);
                continue;
            }
            if (image->getWidth() == 800 && image->getHeight() != 800 && image->getHeight() != 1200)
                faults.insert("a backdrop layer of neither 800 nor 1200: " + name);
            // Matching is by substring, so a prop called "barrel.png" would count as typed because
            // it contains "bar". A typed name must then be exactly the type followed by
            // "-icon.png", as in "bar-icon.png" for "bar".
            bool typed = name.find("icon") != std::string::npos;
            for (const char* word : TYPE_WORDS) typed = typed || name.find(word) != std::string::npos;
            if (typed) {
                const auto type = scenes::DockedScene::locationType(name).first;
                if (type.empty() || name != type + "-icon.png") faults.insert("a trade location misnamed: " + name);
            }
            if (name.find("smallshippad") != std::string::npos) {
                // Every pad sends the same small ship, whatever the pad's picture.
                const auto frames = Resources::getImageArray("smallship.png");
                if (!frames || frames->empty()) faults.insert("a pad without its small ship: " + name);
            }
            // A double zero marks a numbered frame: "crane0001.png" is looked up as "crane.png",
            // its digits removed, to get the whole series. Pictures 800 wide are backdrop layers
            // and are exempt.
            if (name.find("00") != std::string::npos && image->getWidth() != 800) {
                const auto frames = Resources::getImageArray(core::without(name, "0123456789"));
                if (!frames || frames->empty()) faults.insert("an animation without frames: " + name);
            }
        }
    // The message is evaluated only on failure, so begin() is not dereferenced on an empty set. It
    // shows just the first fault in alphabetical order; others may remain behind it.
    EXPECT_TRUE(faults.empty()) << *faults.begin();
}

TEST_F(DockBackdrops, PlanetsHaveAMarketAndEverySystemAPortWithAllFive) {
    std::map<int, bool> fullPort;
    for (const Port& p : ports()) {
        const auto types = locationsOf(p);
        // Dead is tested before planet, so a dead place drawn as a planet must have no services
        // instead of needing a market.
        if (p.dead) {
            EXPECT_TRUE(types.empty()) << "a dead place has no trade: dock " << p.number;
        } else if (p.planet) {
            EXPECT_TRUE(types.count("commodities")) << "a planet without a market: dock " << p.number;
        }
        // One port with all five services is enough for its system, and later ports cannot clear
        // the flag. The key counts from 0, which is why the message below adds 1.
        fullPort[p.number / 1000] = fullPort[p.number / 1000] || types.size() == 5;
        if (p.number == 3) {
            EXPECT_EQ(types.size(), 5u) << "the start planet";
        }
    }
    for (const auto& [system, full] : fullPort) EXPECT_TRUE(full) << "system " << system + 1;
}

TEST(DockShops, TheShipAndItemTablesStockTheShops) {
    ContentFolder data = ContentFolder::data();
    core::TraceCapture quiet;
    data.loadSheets(qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName));
    using definitions::ship::ShipDefinition;
    ShipDefinition::load();
    ASSERT_TRUE(ShipDefinition::allDefinitions);
    const auto& ships = *ShipDefinition::allDefinitions;
    // Asserted before the next line, which indexes entry 22 directly.
    ASSERT_GE(ships.size(), 23u);
    EXPECT_TRUE(ships[22]->purchasable()) << "the hull offered to a captain in an escape pod";
    // Hulls with the same price and piloting level collapse into one key, so the minimum below
    // counts distinct offers within reach of level 10, not ships.
    std::set<std::pair<int, int>> keys;
    for (const auto& s : ships)
        if (s->purchasable() && s->pilotingLevel <= 10) keys.insert({s->price, s->pilotingLevel});
    EXPECT_GE(keys.size(), 10u) << "a shipyard can fill its offer";
    using definitions::item::ItemDefinition;
    ItemDefinition::load();
    ASSERT_TRUE(ItemDefinition::allDefinitions);
    int sellable = 0;
    // Each item that is not deprecated, needs a weapons level below 10 and is not an engine adds
    // one.
    for (const auto& i : *ItemDefinition::allDefinitions)
        sellable += !i->deprecated && i->weaponsLevel < 10 &&
                    !std::dynamic_pointer_cast<definitions::item::EngineDefinition>(i);
    EXPECT_GE(sellable, 5) << "a new captain's dealer has stock";
}
