#pragma once
// A map of the galaxy: the overview of the solar systems, or one solar system's map. Each
// is read from its record of "galaxy.dat" (0 the overview, 1 to 8 the systems): its name,
// background, news lines, faction levels, hazard settings, market rules, and its placed
// objects, told apart by picture name: trade lanes, locations (planets, stations, jump gates,
// solar-system icons), battle indicators (whose picture names the battle background) and
// decorative images.
//
// The k-th location placed on solar system s is dock location (s - 1) x 1000 + k - 1, so
// each system owns its block of 1000 dock locations; on the overview a location's number
// is its count, the solar system it opens.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/DefinitionFile.h"

namespace definitions {
class SceneImage;
}
namespace qor::flash::display {
class Image;
}
namespace qor::tools {
class ConfigFile;
}

namespace definitions::world {

class LocationDefinition;
class PhenomenaDefinition;
class SalePricing;
class TradeLaneDefinition;

class SpaceMapDefinition : public core::Object {
public:
    CORE_CLASS(SpaceMapDefinition, "definitions.world.SpaceMapDefinition", core::Object)

    static constexpr const char* FILE_NAME = "galaxy.dat";
    // Numbered keys ("image" n, "ad" n) are read from 1 up to this.
    static constexpr int MAX_NUMBERED = 999;
    static constexpr int DEFAULT_SIDE_LEVEL = 10;

    SpaceMapDefinition();

    std::string name;
    std::shared_ptr<definitions::world::SalePricing> pricing;
    int planetCount = 0;
    int number = 0;            // 0 the overview, 1 to 8 a solar system
    int defaultLocation = -1;  // on the overview, the count of the first location
    std::vector<std::shared_ptr<TradeLaneDefinition>> tradeLanes;
    std::vector<std::shared_ptr<LocationDefinition>> allLocations;
    std::vector<std::shared_ptr<definitions::SceneImage>> decals;
    std::shared_ptr<PhenomenaDefinition> phenomenaSettings;
    std::shared_ptr<qor::flash::display::Image> backgroundImage;
    bool backgroundFlipX = false;
    bool backgroundFlipY = false;
    std::vector<int> backgroundTint;  // red, green, blue 0 to 255; empty for none
    // One entry per battle indicator in each list, by the same index.
    std::vector<int> battleIndicators;  // battle background number
    std::vector<double> battleIndicatorX;
    std::vector<double> battleIndicatorY;
    std::vector<int> sideLevels;  // level of each faction 0 to 7 here
    std::vector<std::string> ads;  // the system's news lines

    // Reads record `number` of "galaxy.dat" into this map.
    virtual void loadFromDefinitionFile(int number);
    // The same from a parsed file, which the galaxy reads once for all its maps.
    void loadFromRecords(int number, const qor::tools::ConfigFile& file);
    // The background number of the battle indicator nearest to the point (the first of
    // equals), or -1 when the map has none.
    virtual int getBattleScene(double x, double y) const;
    virtual bool validBattleIndicator(const std::string& imageName) const;
    virtual bool validPlanetName(const std::string& imageName) const;
    virtual DefinitionFile::Properties getExtraData(const core::DynMap& record) const {
        return DefinitionFile::getExtraData(record);
    }
    virtual std::vector<std::string> parseArraySyntax(const std::string* text) const {
        return DefinitionFile::parseArraySyntax(text);
    }

    // The battle background a battle indicator's picture names: the digit before the
    // extension, less one ("usebattle1.png" gives 0); -1 without a digit there.
    static int battleNumberOf(const std::string& imageName);

private:
    void readProperties(const core::DynMap& record, const core::DynMap& extraData);
    void readPlacedObjects(const core::DynMap& record);
    void placeLocation(const std::string& file, double x, double y, const definitions::SceneImage& image, int count);
};

}  // namespace definitions::world
