/*
 * Writes the text of item and ship definition files and starts a world that reads them. The record
 * functions each return one block of text, which a test joins in the order it wants, since a
 * record's position is its number. ItemWorld::build then stores both texts, provides the pictures
 * they name and brings up the world.
 */
#include "src/definitions/ItemWorld.h"

#include "base/WorldData.h"
#include "definitions/Quotes.h"

namespace items_test {

namespace {

std::string packed(const Props& props) {
    std::string text;
    for (const auto& [key, value] : props) text += (text.empty() ? "" : "\\newline\\") + key + "=" + value;
    return text;
}

}  // namespace

std::string itemRecord(const std::string& name, const std::string& cls, const Props& stats, const Props& keys) {
    std::string record = "[" + name + "]\n";
    if (!cls.empty()) record += "class=" + cls + "\n";
    bool pictured = false;
    for (const auto& [key, value] : keys) {
        record += key + "=" + value + "\n";
        pictured = pictured || key == "image1";
    }
    // A record needs a picture to become a template, so one is supplied unless the caller's keys
    // already name it.
    if (!pictured) record += "image1=item.png\n";
    if (!stats.empty()) record += "extradata=" + packed(stats) + "\n";
    return record;
}

std::string skipRecord() { return itemRecord("Filler", "Skip"); }

// Has no picture, so it makes no template yet still takes up a number.
std::string noTemplate() { return "[Nothing]\nclass=Skip\n"; }

std::string shipRecord(const std::string& cls, const Props& props, const std::string& picture) {
    Props all{{"class", cls}};
    all.insert(all.end(), props.begin(), props.end());
    return "[" + cls + "]\nimage1=" + picture + "\nextradata=" + packed(all) + "\n";
}

std::string standardItems(const std::string& extra) {
    std::string file = itemRecord("Ion Drive", "EngineBay", {{"mapSpeed", "1"}});
    file += itemRecord("Pulse Lance", "LaserBay", {{"rechargeTicks", "900"}, {"weaponsLevel", "2"}});
    file += itemRecord("Hornet Rack", "MissileBay", {{"rechargeTicks", "1000"}, {"weaponsLevel", "2"}});
    // Three records come before and 33 fillers follow, so the Armour Laser lands on number 36 and
    // extra records start at 37.
    for (int i = 3; i < 36; ++i) file += skipRecord();
    file += itemRecord("Armour Laser", "ArmorLaser", {{"damage", "15"}, {"rateOfFire", "60"}, {"weaponsLevel", "1"}});
    return file + extra;
}

ItemWorld::ItemWorld() = default;
ItemWorld::~ItemWorld() = default;

void ItemWorld::build(const std::string& items, const std::string& ships, std::vector<std::string> pictures) {
    data_.write("items.dat", items);
    data_.write("ships.dat", ships);
    pictures.insert(pictures.end(), {"item.png", "hull.png"});
    data_.sheet(pictures);
    // The world is not built until loading is marked done, and the files and pictures must be in
    // place by then.
    base::WorldData::loadDone = true;
    base::WorldData::getSingleton();
}

}  // namespace items_test
