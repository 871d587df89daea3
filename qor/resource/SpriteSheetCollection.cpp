/*
 * Reads the frame tables of a list of sheets into one map from frame name to page, and answers
 * picture requests by name through that map. Construction publishes the collection in a static
 * pointer, loads the tables, then reads the skip list; the static functions act on whatever that
 * pointer holds. Tables that cannot be read are remembered by name, so that a later request for a
 * missing picture can say which table probably held it. Idle ticks are counted here too, and pages
 * left undrawn too long are told to drop their bitmaps.
 */
#include "qor/resource/SpriteSheetCollection.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "core/StaticReset.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "platform/ByteArray.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/json/JSON.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/SpriteSheet.h"

namespace qor::resource {

// Null until a construct runs. Making another collection replaces it, and the static functions
// then act on the newer one.
std::shared_ptr<SpriteSheetCollection> SpriteSheetCollection::ssc;

namespace {

// "name0001" to "name0005" and the like: consecutive four-digit numbers.
void addRange(std::vector<std::string>& out, const char* stem, int first, int last) {
    // The width in "%04d" is a minimum, not a limit; 16 bytes hold the text of any 32-bit int with
    // its terminator.
    char digits[16];
    // Both ends are included, and a first above last adds nothing.
    for (int i = first; i <= last; ++i) {
        std::snprintf(digits, sizeof digits, "%04d", i);
        out.push_back(std::string(stem) + digits);
    }
}

// The names are gathered in any convenient order because the list is sorted at the end. A name
// entered twice would load its sheet twice, and the frame map would point at the second copy.
std::vector<std::string> vellumarSheets() {
    std::vector<std::string> n;
    n.push_back("asteroid_backing");
    addRange(n, "asteroid_bg", 1, 5);
    addRange(n, "asteroid_rbg", 1, 2);
    n.insert(n.end(), {"bar_backing", "battle"});
    addRange(n, "battle", 1, 11);
    n.push_back("battlespecific");
    addRange(n, "bigtug", 0, 2);
    for (const char* hull : {"bigtug0000", "bigtug0001", "bigtug0002", "colossus_0001", "colossus_0002",
                             "dreadnaught_0001", "dreadnaught_0002", "dreadnaught_0003", "dreadnaught_0004",
                             "freighter_0002", "freighter_0003", "freighter_0004", "frigate_0001", "frigate_0002",
                             "frigate_0003", "frigate_0004"})
        n.push_back(std::string(hull) + "_backing");  // each hull's own backing
    n.insert(n.end(), {"bigtug_backing", "campaign", "cavemiddle0000", "colossus_0001", "colossus_0002",
                       "colossus_backing", "commerical0001", "commodities_backing", "decals", "desertmiddle2",
                       "desertmiddle3", "desertmiddle4", "desertmiddle5", "dockasteriod0001",
                       "dockasteriodmiddle0001", "docked", "dockedinfo_backing"});
    addRange(n, "dreadnaught_", 1, 4);
    n.insert(n.end(), {"dreadnaught_backing"});
    addRange(n, "erase", 0, 2);
    n.insert(n.end(), {"escapepod", "escapepod_backing", "explodetug", "explodetug_backing", "freighter_0001",
                       "freighter_0001_backing", "freighter_0002", "freighter_0003", "freighter_0004",
                       "freighter_backing"});
    addRange(n, "frigate_", 1, 4);
    n.insert(n.end(), {"frigate_backing", "fringe0001", "galaxy"});
    addRange(n, "galaxy", 0, 4);
    n.insert(n.end(), {"galaxyoverlay0000", "hardgrovep", "hexbacking", "icons", "insideship_backing", "interface",
                       "islandback1", "islandmiddle0001", "jets", "junglemiddle0001", "lava0001", "lavamiddle0001",
                       "lavawindow", "loadbar-backing", "loadbar1", "lootship", "lootship_backing", "mainmenu",
                       "mechanic_backing", "menu0001", "middlegroundprop1", "middlegroundprop2",
                       "middlegroundprop3", "middlegroundprop4", "molten0001", "moltenmiddle0001"});
    addRange(n, "panic", 1, 41);
    n.insert(n.end(), {"particles", "portrait-frame"});
    addRange(n, "portrait", 1, 41);
    // The portrait numbers 42 and 43 are not in the list, so the run is added in two parts.
    addRange(n, "portrait", 44, 57);
    n.insert(n.end(), {"portraitba", "portraitbb", "portraitbc", "portraitbd", "portraitbe", "portraits", "quests"});
    addRange(n, "sabotage", 1, 5);
    n.insert(n.end(), {"scout_0001", "scout_0001_backing", "scout_0002", "scout_0002_backing", "scout_0003",
                       "scout_0003_backing", "scout_0004", "scout_0004_backing", "scout_0005",
                       "scout_0005_backing", "scoutmod_0000", "scoutmod_backing", "shipbuilder_backing",
                       "shipcritical", "shipicons", "shopmiddle0001", "snowbg0001", "snowbgmiddle2",
                       "snowbgmiddle3", "spacemiddle0001", "staircase_backing", "station", "subtug_0000",
                       "subtug_0000_backing", "subtug_0001", "subtug_0001_backing", "subtug_0002",
                       "subtug_0002_backing", "sundecal", "support_0001", "support_0001_backing", "support_0002",
                       "support_0002_backing", "support_0003", "support_0003_backing", "support_0004",
                       "support_0004_backing", "support_0005", "support_0005_backing", "verticlestation0001"});
    // This order is the load order, which decides the owner when two sheets hold a frame of the
    // same name: the later one wins. The comparison is by byte, so "battle" comes before
    // "battle0001", and "bigtug0000" before "bigtug_backing".
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

// An unknown short name still leads to a working collection: it is published and reads its skip
// list, but has no sheets, so each lookup gives null.
std::vector<std::string> SpriteSheetCollection::sheetNames(const std::string& shortName) {
    if (shortName == "vellumar") return vellumarSheets();
    return {};
}

// Construction is a second step because construct stores a shared pointer to the object itself, so
// a shared pointer must already own it.
std::shared_ptr<SpriteSheetCollection> SpriteSheetCollection::create() {
    auto c = std::make_shared<SpriteSheetCollection>();
    c->construct();
    return c;
}

std::shared_ptr<SpriteSheetCollection> SpriteSheetCollection::createWith(const std::vector<std::string>& names) {
    auto c = std::make_shared<SpriteSheetCollection>();
    c->construct(names);
    return c;
}

void SpriteSheetCollection::construct() { construct(sheetNames(Config::shortName)); }

// The names are stored before init runs, since init takes them from the member. The static pointer
// shares ownership, so the collection lives on even when the caller drops the result of create.
void SpriteSheetCollection::construct(const std::vector<std::string>& names) {
    ssc = self<SpriteSheetCollection>();
    namesToLoad_ = names;
    init();
    loadSkipList();
}

// Emptying both containers first means a repeated call rebuilds them from the same names instead
// of adding second copies of the pages.
void SpriteSheetCollection::init() {
    sheets.clear();
    images.clear();
    for (const auto& name : namesToLoad_) loadSheet(name);
}

void SpriteSheetCollection::loadSheet(const std::string& name) {
    loadSheetFromText(name, FilePackage::readFileAsString(name + ".json"));
}

// Nothing goes into sheets or images until the table has passed both checks below, so a rejected
// table leaves them as they were.
void SpriteSheetCollection::loadSheetFromText(const std::string& name, const std::string& text) {
    core::Dynamic value;
    try {
        value = json::JSON::decode(text);
    } catch (const std::exception&) {
        // A damaged table loses its own sheet, never the game's start.
        value = core::Dynamic();
    }
    if (!value.isMap()) {
        // The game's list names more sheets than any one content set makes: an unread table is
        // only reported when a picture it would have held is asked for.
        CORE_TRACE("error opening: " + name);
        unreadTables_.push_back(name);
        // The picture's presence tells a sheet whose table was lost or damaged from one that this
        // content set simply does not have.
        if (!platform::Files::resolve(Config::dataPrefix + name + ".png").empty()) damagedTables_.push_back(name);
        return;
    }
    // A sheet cut into pages lists their pictures; each page is a sheet of its own, decoded
    // and let go by itself, so that a scene holds only the pages it draws from.
    const core::Dynamic pages = value.get("meta").get("pages");
    // A table with no page list, or with an empty one, still makes one page.
    const std::size_t pageCount = pages.isArray() ? std::max<std::size_t>(pages.size(), 1) : 1;
    // 64 pages pass and 65 do not, and then the whole sheet is left out rather than cut to the
    // first 64. Such a table joins only the unread list, so a missing picture leads to it by its
    // name alone.
    if (pageCount > MAX_PAGES) {
        CORE_TRACE("error opening: " + name + " lists " + std::to_string(pageCount) + " pages");
        unreadTables_.push_back(name);
        return;
    }
    // Each page is given the whole frame table and keeps the frames that lie on it, so its number
    // has to be set before loadFrom. A sheet with one page keeps an empty file name, even when its
    // list names a picture.
    for (std::size_t page = 0; page < pageCount; ++page) {
        auto sheet = SpriteSheet::create();
        sheets.push_back(sheet);
        sheet->name = name;
        sheet->page = static_cast<int>(page);
        if (pageCount > 1) sheet->file = pageFile(name, page, pages.at(page));
        sheet->loadFrom(value.get("frames"));
        // The map leads to the page that holds the frame, not to the sheet as a whole. A frame
        // name met again replaces the earlier entry.
        for (const auto& frame : sheet->images) images[frame] = sheet;
    }
}

// "interface-2.png" gives "interface-2". An empty entry, a bare ".png" or a name with a slash
// falls back to the sheet's name and the page counted from one, so page 1 of "interface" also
// gives "interface-2".
std::string SpriteSheetCollection::pageFile(const std::string& name, std::size_t page, const core::Dynamic& image) {
    std::string_view file = image.str();
    if (file.ends_with(".png")) file.remove_suffix(4);
    // A damaged list still reads each page from the file the sheet packer would have named.
    if (file.empty() || file.find('/') != std::string_view::npos) return name + "-" + std::to_string(page + 1);
    return std::string(file);
}

// Each line reads "frame,replacement", with the space around both trimmed. A line without a comma
// is passed over, fields after the second are ignored, and the last line for a frame wins.
void SpriteSheetCollection::loadSkipList() {
    skips.clear();
    const std::string text = FilePackage::readFileAsString("skiplist.dat");
    for (const std::string_view line : core::split(text, "\n")) {
        const auto fields = core::split(line, ",");
        if (fields.size() > 1) skips[std::string(core::trim(fields[0]))] = core::trim(fields[1]);
    }
}

// A replacement is followed once only: with "a" sent to "b" and "b" sent to "c", asking for "a"
// gives the frame "b". The page is then asked for the replaced name, since the replacement may lie
// on another sheet than the original.
std::shared_ptr<flash::display::Image> SpriteSheetCollection::_getImage(std::string_view name) {
    std::string_view lookup = name;
    // Most games skip no frame at all: an empty list costs no hashing.
    if (!skips.empty()) {
        auto skip = skips.find(name);
        if (skip != skips.end()) lookup = skip->second;
    }
    auto it = images.find(lookup);
    if (it == images.end()) return nullptr;
    return it->second->getImage(lookup);
}

// Summed as a double, so the int counts of many pages cannot overflow together; 1048576 is 1024
// times 1024.
double SpriteSheetCollection::vmemUsed() const {
    double total = 0;
    for (const auto& sheet : sheets) total += sheet->vmemUsed();
    return total / 1048576.0;
}

// The fraction is cut off, not rounded: 2000000 pixels give 1, and 2097152 give 2.
int SpriteSheetCollection::megapixelsLoaded() const {
    double total = 0;
    for (const auto& sheet : sheets) total += sheet->pixelsLoaded();
    return static_cast<int>(total / 1048576.0);
}

void SpriteSheetCollection::cacheSheets(const std::vector<std::string>& names) {
    if (!ssc) return;
    for (const auto& name : names) {
        auto it = ssc->images.find(name);
        if (it != ssc->images.end()) it->second->bytes = platform::ByteArray::readFile(name + ".png");
    }
}

std::shared_ptr<flash::display::Image> SpriteSheetCollection::getImage(std::string_view name) {
    return ssc ? ssc->_getImage(name) : nullptr;
}

// The longest unread name that begins the picture's wins: with "battle" and "battle0001" both
// unread, "battle0001.png" leads to "battle0001.json". A name without a dot is compared whole. The
// pointer to the best match stays valid because the list does not change during the search.
std::string SpriteSheetCollection::unreadTableFor(std::string_view frameName) const {
    const std::string_view stem = frameName.substr(0, frameName.rfind('.'));
    const std::string* best = nullptr;
    for (const auto& table : unreadTables_)
        if (stem.starts_with(table) && (!best || table.size() > best->size())) best = &table;
    if (best) return *best + ".json";
    // Else the sheets whose picture is there without its table: one of them held it.
    std::string damaged;
    // With "icons" and "jets" damaged this gives "icons.json, jets.json"; with none it stays
    // empty, and the caller words its message differently.
    for (const auto& table : damagedTables_) damaged += (damaged.empty() ? "" : ", ") + table + ".json";
    return damaged;
}

void SpriteSheetCollection::reportMissingPicture(std::string_view name) {
    // The insert both tests and records the name: its second value is false when the name was
    // already in the set, which ends the call before any search.
    if (!ssc || !ssc->reportedPictures_.insert(std::string(name)).second) return;
    const std::string tables = ssc->unreadTableFor(name);
    // A string_view need not end in a zero byte, so the name is printed with an explicit length,
    // which "%.*s" takes as an int.
    const int length = static_cast<int>(name.size());
    if (!tables.empty()) {
        std::fprintf(stderr, "Missing picture data: %s could not be read; %.*s is not drawn.\n", tables.c_str(), length,
                     name.data());
    } else {
        std::fprintf(stderr, "Missing picture: %.*s is in none of the game's picture sheets; it is not drawn.\n", length,
                     name.data());
    }
}

void SpriteSheetCollection::update() {
    if (!ssc) return;
    // The count goes up before the bitmap is looked at, so pages without one age as well. A count
    // of 1000 is still kept and 1001 is let go; the clear is forced so that pages marked to stay
    // in memory go too.
    for (const auto& sheet : ssc->sheets)
        if (++sheet->lastRender > IDLE_TICKS && sheet->native) sheet->clear(true);
}

// Spared sheets are matched by pointer, and each page is an entry of its own, so sparing a sheet
// cut into pages means passing all of its pages.
void SpriteSheetCollection::clear(bool force, const std::vector<std::shared_ptr<SpriteSheet>>& spared) {
    if (!ssc) return;
    for (const auto& sheet : ssc->sheets)
        if (std::find(spared.begin(), spared.end(), sheet) == spared.end()) sheet->clear(force);
}

// Only this reference is dropped; the collection itself lives on while someone else holds it.
void SpriteSheetCollection::reset() { ssc = nullptr; }
CORE_RESET(SpriteSheetCollection::reset);

CORE_REGISTER(SpriteSheetCollection) {
    b.field("sheets", &SpriteSheetCollection::sheets);
    b.field("images", &SpriteSheetCollection::images);
    b.field("skips", &SpriteSheetCollection::skips);
    b.staticField("ssc", &SpriteSheetCollection::ssc);
}

}  // namespace qor::resource
