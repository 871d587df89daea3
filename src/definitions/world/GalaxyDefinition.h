#pragma once
// The galaxy: the overview map (itself, from record 0 of "galaxy.dat"), the eight solar
// systems, and the table of all 8000 dock locations, numbered by the solar system that
// places them and read from "trade.dat" record by record. Building it links each placed
// dock location to its system and position, turns some planet pictures into dead worlds
// and beacons, names jump gates after the system they lead to, and works out the
// navigation level of the outlying places from their distance to their system's hub.
// Dock locations no system places are dropped.

#include <memory>
#include <vector>

#include "definitions/world/SpaceMapDefinition.h"

namespace definitions::world {

class DockLocationDefinition;
class SolarSystemDefinition;

class GalaxyDefinition : public SpaceMapDefinition {
public:
    CORE_CLASS(GalaxyDefinition, "definitions.world.GalaxyDefinition", SpaceMapDefinition)

    static constexpr int SOLAR_SYSTEMS = 8;
    static constexpr int DOCK_LOCATIONS = 8000;
    static constexpr const char* TRADE_FILE = "trade.dat";

    std::vector<std::shared_ptr<SolarSystemDefinition>> solarSystems;  // system n at n - 1
    // By dock location number; none where no system places one.
    std::vector<std::shared_ptr<DockLocationDefinition>> dockLocations;

    static std::shared_ptr<GalaxyDefinition> create();
    // Builds the whole galaxy from the data files.
    void construct();

    // A navigation level of the trade file on the scale of the skill: x 0.625, at least 1.
    static int transformNavigationLevel(int level);
    static bool killDocked(int number);

private:
    void loadDockLocations();
    void linkDockLocations();
    void applyPlanetPicture(DockLocationDefinition& dock, const std::string& imageName) const;
    void resetSkills();
};

}  // namespace definitions::world
