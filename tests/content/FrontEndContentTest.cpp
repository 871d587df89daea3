// The content of the front end (the loader, the main menu, the options and the profile
// menus), name by name as its issue lists it: each resolves in the real data/ as the game
// looks it up, is in data/inventory.txt, and each picture lies in the sheet it belongs to.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFolder.h"
#include "InventoryCheck.h"
#include "scenes/Loader.h"
#include "qor/Config.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

struct Named {
    std::string name;
    std::string kind;   // as in data/inventory.txt
    std::string sheet;  // for a picture: the sheet that must hold it
};

std::vector<Named> frontEndContent() {
    std::vector<Named> list = {
        {"menu0001.png", "image", "menu0001"},
        {"loadbar-backing.png", "image", "loadbar-backing"},
        {"loadbar1.png", "image", "loadbar1"},
        {"hexbacking.png", "image", "hexbacking"},
        {"mainframe.png", "image", "mainmenu"},
        {"mainmenu-logo.png", "image", "mainmenu"},
        {"createprofilecontainer.png", "image", "campaign"},
        {"select-character-a.png", "image", "campaign"},
        {"select-character-b.png", "image", "campaign"},
        {"newhslider-backing.png", "image", "interface"},
        {"vslider-gadget.png", "image", "interface"},
        {"profile-container.png", "image", "interface"},
        {"dialog0001.png", "image", "interface"},
        {"achievement-container.png", "image", "interface"},
        {"theme-music.mp3", "sound", ""},
        {"galaxy0000.mp3", "sound", ""},
        {"quotes.dat", "file", ""},
        {"quests_derader.dat", "file", ""},
        {"dialog_derader.dat", "file", ""},
    };
    for (const auto& sound : scenes::Loader::soundNames()) list.push_back({sound, "sound", ""});
    return list;
}

}  // namespace

TEST(FrontEndContent, EveryNameOfTheFrontEndResolvesInDataAndIsInTheInventory) {
    ContentFolder data = ContentFolder::data();
    const auto inventory = data.read("inventory.txt");
    ASSERT_TRUE(inventory);
    const auto gameSheets = qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName);
    const auto tables = data.sheets();
    const auto list = frontEndContent();
    EXPECT_EQ(list.size(), 19u + 43u);
    // One check of the whole list: each check reads the game's sheets anew.
    std::string asInventory;
    for (const auto& item : list) asInventory += item.name + " " + item.kind + "\n";
    for (const auto& problem : InventoryCheck::problems(data, gameSheets, asInventory)) ADD_FAILURE() << problem;
    for (const auto& item : list) {
        SCOPED_TRACE(item.name);
        std::istringstream lines(*inventory);
        bool listed = false;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name, kind;
            words >> name >> kind;
            listed = listed || (name == item.name && kind == item.kind);
        }
        EXPECT_TRUE(listed) << "not in data/inventory.txt";
        if (item.sheet.empty()) continue;
        std::vector<std::string> holders;
        for (const auto& table : tables)
            if (table.frames.count(item.name)) holders.push_back(table.name);
        EXPECT_EQ(holders, std::vector<std::string>{item.sheet});
        EXPECT_NE(std::find(gameSheets.begin(), gameSheets.end(), item.sheet), gameSheets.end())
            << "the game loads sheet " << item.sheet;
    }
}
