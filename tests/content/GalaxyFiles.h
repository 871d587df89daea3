#pragma once
// The galaxy map ("galaxy.dat") and the dock records ("trade.dat") of a data folder, read
// as the game reads them: records through the engine's record-file reader, the placed
// objects of each map sorted into locations (numbered as the game numbers docks), lanes
// and the rest by their picture names, and each record's packed extra data unpacked.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ContentFolder.h"

struct GalaxyObject {
    std::string picture;  // the file name, without any folder path
    double x = 0, y = 0;
};

struct GalaxyMap {
    std::map<std::string, std::string> record;  // the record's own keys
    std::map<std::string, std::string> extra;   // its unpacked extra data
    std::vector<GalaxyObject> locations;        // in placement order: dock (map - 1) * 1000 + index
    std::vector<GalaxyObject> lanes;
    std::vector<GalaxyObject> others;           // battle marks and decals
};

class GalaxyFiles {
public:
    explicit GalaxyFiles(const ContentFolder& folder);

    const std::vector<GalaxyMap>& maps() const { return maps_; }  // record 0 the overview, then systems
    // The extra data of trade record n, or none when the file has no such record.
    std::optional<std::map<std::string, std::string>> dock(int number) const;
    // The own keys of trade record n (the market's).
    std::map<std::string, std::string> dockRecord(int number) const;
    // The trade locations of dock n's backdrop, by type word ("commodities", "bar", ...).
    std::set<std::string> services(int number) const;
    const std::string& galaxyText() const { return galaxyText_; }
    const std::string& tradeText() const { return tradeText_; }

    static std::map<std::string, std::string> unpack(const std::string& extradata);
    // The pair of locations a lane at (x, y) binds to, as the galaxy map binds it, or none.
    static std::optional<std::pair<int, int>> bind(const std::vector<GalaxyObject>& locations, double x, double y);

private:
    std::string galaxyText_, tradeText_;
    std::vector<GalaxyMap> maps_;
    std::vector<std::map<std::string, std::string>> trade_;
};
