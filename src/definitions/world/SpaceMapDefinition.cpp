/*
 * Fills a map from one record of the galaxy file and answers which battle background lies nearest
 * a point. loadFromRecords checks the record number, then readProperties takes the map-wide
 * settings and readPlacedObjects walks the numbered pictures, sorting each into lanes, locations,
 * battle indicators or decals by its file name. A solar system must have its number set before
 * loading, because placeLocation derives dock numbers from it. Loading appends to the lists, so it
 * expects a new map.
 */
#include "definitions/world/SpaceMapDefinition.h"

#include <cctype>
#include <cmath>

#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/SceneImage.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Point.h"

namespace definitions::world {

namespace {

// Numbered pictures stop at 999, so a system's locations cannot run over into the next system's
// block.
constexpr int DOCKS_PER_SYSTEM = 1000;

// An integer as the standard parse reads one: blanks, a sign, then decimal digits, or hex
// digits after "0x"; 0 without digits.
int parseStandardInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && core::isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    // The loop accepts hex digits in either base and the base check ends a decimal number: "12a"
    // gives 12, while "0x1F" gives 1 x 16 + 15 = 31.
    for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const int digit = c <= '9' ? c - '0' : c - 'a' + 10;
        if (digit >= base) break;
        // Capping at each digit keeps a long run of digits from overflowing; the result stays
        // within plus or minus 2147483647.
        value = std::min(value * base + digit, 0x7fffffffLL);
    }
    return static_cast<int>(negative ? -value : value);
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A picture name without its folder path.
std::string fileOf(const std::string& imageName) {
    // Only a backslash counts as a folder separator; a name without one is returned whole.
    const std::size_t slash = imageName.rfind('\\');
    return slash == std::string::npos ? imageName : imageName.substr(slash + 1);
}

// Removes every ".png" in the name, not just one at the end: "planet0010.png" becomes
// "planet0010".
std::string withoutPng(std::string_view name) {
    std::string out;
    for (std::string_view piece : core::split(name, ".png")) out += piece;
    return out;
}

// A part of a position, NaN when missing.
double part(const std::vector<std::string_view>& parts, std::size_t i) {
    return DefinitionFile::readReal(i < parts.size() ? parts[i] : std::string_view());
}

}  // namespace

// Every faction starts at the default level, so readProperties needs to write only the levels a
// record gives.
SpaceMapDefinition::SpaceMapDefinition()
    : sideLevels(static_cast<std::size_t>(factions::FactionDefinition::factionsCount), DEFAULT_SIDE_LEVEL) {}

void SpaceMapDefinition::loadFromDefinitionFile(int mapNumber) {
    auto file = DefinitionFile::read(FILE_NAME);
    // An empty file stands in for one that could not be read, so there is always an object to pass
    // on and the range check below decides.
    if (!file) file = qor::tools::ConfigFile::create(nullptr);
    loadFromRecords(mapNumber, *file);
}

void SpaceMapDefinition::loadFromRecords(int mapNumber, const qor::tools::ConfigFile& file) {
    const auto& records = file.getHash();
    if (mapNumber < 0 || mapNumber >= static_cast<int>(records.size())) {
        // A galaxy file without this map's record: the map stays empty.
        CORE_TRACE("Problem with galaxy definition: no record " + std::to_string(mapNumber));
        return;
    }
    const core::DynMap& record = *records[static_cast<std::size_t>(mapNumber)];
    // The extra data is held only until this call returns, so readProperties must copy whatever it
    // keeps.
    readProperties(record, *getExtraData(record));
    readPlacedObjects(record);
}

// The background and its flips come from the record itself; the other settings come from its extra
// data.
void SpaceMapDefinition::readProperties(const core::DynMap& record, const core::DynMap& extraData) {
    if (const std::string* text = DefinitionFile::find(extraData, "name")) name = *text;
    pricing = definitions::world::SalePricing::create();
    pricing->parseFrom(extraData);
    if (const std::string* background = DefinitionFile::find(record, "background"))
        backgroundImage = qor::resource::Resources::getImage(*background);
    // The key's presence alone turns the flip on; its value is not looked at.
    if (record.exists("backgroundfx")) backgroundFlipX = true;
    if (record.exists("backgroundfy")) backgroundFlipY = true;
    for (int i = 1; i <= MAX_NUMBERED; ++i) {
        const std::string* ad = DefinitionFile::find(extraData, "ad" + std::to_string(i));
        // News lines must be numbered without a gap: with ad1, ad2 and ad4, only the first two are
        // read. Faction levels below have no such rule, and a missing one keeps its default.
        if (!ad) break;
        ads.push_back(*ad);
    }
    for (int j = 0; j < factions::FactionDefinition::factionsCount; ++j)
        if (const std::string* level = DefinitionFile::find(extraData, "faction" + std::to_string(j) + "level"))
            sideLevels[static_cast<std::size_t>(j)] = DefinitionFile::readInt(*level);
    phenomenaSettings = std::make_shared<PhenomenaDefinition>();
    phenomenaSettings->initialise(extraData);
    if (const std::string* tint = DefinitionFile::find(extraData, "tint")) {
        const std::vector<std::string> pieces = parseArraySyntax(tint);
        backgroundTint.clear();
        // A tint that is present always yields three parts, so "255,128" gives 255, 128, 0.
        // Further pieces are ignored, and values are not limited to 255 here.
        for (std::size_t i = 0; i < 3; ++i) backgroundTint.push_back(i < pieces.size() ? parseStandardInt(pieces[i]) : 0);
    }
}

// n numbers the pictures and count only the locations among them. If image1 is a lane and image2
// and image3 are planets, the planets get counts 1 and 2. Inserting a location before others
// therefore shifts their dock numbers, while adding a lane or decal does not.
void SpaceMapDefinition::readPlacedObjects(const core::DynMap& record) {
    int count = 0;
    for (int n = 1; n <= MAX_NUMBERED; ++n) {
        const std::string key = std::to_string(n);
        const std::string* image = DefinitionFile::find(record, "image" + key);
        // The first missing number ends the list, so pictures after a gap are not placed.
        if (!image) break;
        const std::string file = fileOf(*image);
        const std::string* pos = DefinitionFile::find(record, "pos" + key);
        const auto parts = core::split(pos ? std::string_view(*pos) : std::string_view(), ",");
        const double x = part(parts, 0);
        const double y = part(parts, 1);
        auto placed = std::make_shared<definitions::SceneImage>();
        placed->applyHash(record, n - 1);
        // The order of the tests matters: exact lane pictures first, then location prefixes, then
        // the battle marker anywhere in the name. What matches none of them is a decal.
        if (file == TradeLaneDefinition::IMAGE || file == TradeLaneDefinition::INVISIBLE_IMAGE) {
            auto lane = std::make_shared<TradeLaneDefinition>();
            lane->invisible = file == TradeLaneDefinition::INVISIBLE_IMAGE;
            lane->x = x;
            lane->y = y;
            lane->imageName = file;
            tradeLanes.push_back(lane);
        } else if (validPlanetName(file)) {
            placeLocation(file, x, y, *placed, ++count);
        } else if (validBattleIndicator(file)) {
            // The three lists must grow together, since getBattleScene reads them by one index.
            battleIndicators.push_back(battleNumberOf(file));
            battleIndicatorX.push_back(x);
            battleIndicatorY.push_back(y);
        } else {
            auto decal = std::make_shared<definitions::SceneImage>();
            decal->applyHash(record, n - 1);
            decals.push_back(decal);
        }
    }
}

void SpaceMapDefinition::placeLocation(const std::string& file, double x, double y, const definitions::SceneImage& image,
                                       int count) {
    // The object's class, not its number, decides between dock numbering and plain counting.
    const bool solarSystem = dynamic_cast<const SolarSystemDefinition*>(this) != nullptr;
    // Set once, by the first location placed, and left at -1 on solar-system maps.
    if (defaultLocation == -1 && !solarSystem) defaultLocation = count;
    auto location = std::make_shared<LocationDefinition>();
    location->x = x;
    location->y = y;
    location->scaleX = image.sx;
    location->scaleY = image.sy;
    location->imageName = file;
    location->name = withoutPng(file);
    // The fifth location of system 3 becomes (3 - 1) x 1000 + 5 - 1 = 2004.
    location->number = solarSystem ? (number - 1) * DOCKS_PER_SYSTEM + count - 1 : count;
    allLocations.push_back(location);
}

int SpaceMapDefinition::battleNumberOf(const std::string& imageName) {
    if (imageName.size() < 5) return -1;
    // The fifth character from the end is the one before a four-character extension such as
    // ".png". Only that digit counts, so "usebattle12.png" gives 1, and a 0 there gives -1, the
    // same as no digit.
    const char c = imageName[imageName.size() - 5];
    return c >= '0' && c <= '9' ? c - '0' - 1 : -1;
}

int SpaceMapDefinition::getBattleScene(double x, double y) const {
    double best = 999999999;
    int result = -1;
    const qor::tools::Point at(x, y);
    for (std::size_t i = 0; i < battleIndicators.size(); ++i) {
        const double dist = qor::tools::Point::distance(qor::tools::Point(battleIndicatorX[i], battleIndicatorY[i]), at);
        // The strict comparison keeps the first of equally near indicators, and it is false for a
        // NaN distance, so an indicator without a readable position is passed over.
        if (dist < best) {
            best = dist;
            result = battleIndicators[i];
        }
    }
    return result;
}

bool SpaceMapDefinition::validBattleIndicator(const std::string& imageName) const {
    return imageName.find("usebattle") != std::string::npos;
}

bool SpaceMapDefinition::validPlanetName(const std::string& imageName) const {
    // Prefixes must stand at the very start, which is why the caller strips the folder path first.
    return startsWith(imageName, "jumpgate") || startsWith(imageName, "planet") || startsWith(imageName, "solar");
}

CORE_REGISTER(SpaceMapDefinition) {
    CORE_ADD_FIELDS(SpaceMapDefinition, name, pricing, planetCount, number, defaultLocation, tradeLanes, allLocations,
                    decals, phenomenaSettings, backgroundImage, backgroundFlipX, backgroundFlipY, backgroundTint,
                    battleIndicators, battleIndicatorX, battleIndicatorY, sideLevels, ads)
}

}  // namespace definitions::world
