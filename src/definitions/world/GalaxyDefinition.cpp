#include "definitions/world/GalaxyDefinition.h"

#include <cmath>

#include "core/Number.h"
#include "core/Trace.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Point.h"
#include "qor/tools/SeededRandom.h"

namespace definitions::world {

namespace {

// Where the docked scene puts the landing pod when the trade file does not say.
constexpr double DEFAULT_POD_X = 400;
constexpr double DEFAULT_POD_Y = 300;
// The one dead-planet picture place that keeps what its record says.
constexpr int UNCHANGED_DEAD_WORLD = 1013;

// The hub a system's outlying places measure their navigation level from, and the level at
// the hub itself; ten levels more for every 3000 units away.
struct SkillReference {
    int dock;
    int base;
};

SkillReference skillReference(int solarSystem) {
    switch (solarSystem) {
        case 2: return {1025, 13};
        case 3: return {2004, 28};
        case 4: return {3004, 37};
        default: return {3, 0};
    }
}

std::shared_ptr<qor::tools::ConfigFile> readOrEmpty(const char* fileName) {
    auto file = DefinitionFile::read(fileName);
    return file ? file : qor::tools::ConfigFile::create(nullptr);
}

}  // namespace

std::shared_ptr<GalaxyDefinition> GalaxyDefinition::create() {
    auto galaxy = std::make_shared<GalaxyDefinition>();
    galaxy->construct();
    return galaxy;
}

void GalaxyDefinition::construct() {
    // One reading of the galaxy file serves the overview and every system.
    auto maps = readOrEmpty(FILE_NAME);
    loadFromRecords(0, *maps);
    for (int i = 0; i < SOLAR_SYSTEMS; ++i) {
        auto system = std::make_shared<SolarSystemDefinition>();
        system->number = i + 1;
        system->loadFromRecords(i + 1, *maps);
        solarSystems.push_back(system);
    }
    loadDockLocations();
    linkDockLocations();
    resetSkills();
    for (auto& dock : dockLocations)
        if (!dock->used) dock.reset();
}

void GalaxyDefinition::loadDockLocations() {
    auto trade = readOrEmpty(TRADE_FILE);
    dockLocations.reserve(DOCK_LOCATIONS);
    for (int j = 0; j < DOCK_LOCATIONS; ++j) {
        auto dock = std::make_shared<DockLocationDefinition>();
        dock->number = j;
        dock->loadFromDefinitionFile(j, *trade);
        dock->minimumSkill = transformNavigationLevel(dock->minimumSkill);
        if (std::isnan(dock->podX) || std::isnan(dock->podY)) {
            dock->podX = DEFAULT_POD_X;
            dock->podY = DEFAULT_POD_Y;
        }
        dockLocations.push_back(dock);
    }
}

void GalaxyDefinition::linkDockLocations() {
    for (const auto& system : solarSystems) {
        for (const auto& location : system->allLocations) {
            if (location->number < 0 || location->number >= static_cast<int>(dockLocations.size())) {
                CORE_TRACE("Problem with level definition: " + std::to_string(location->number));
                continue;
            }
            DockLocationDefinition& dock = *dockLocations[static_cast<std::size_t>(location->number)];
            dock.used = true;
            dock.x = location->x;
            dock.y = location->y;
            applyPlanetPicture(dock, location->imageName);
            dock.solarSystem = system;
            // A gate to a system outside the galaxy keeps the name its record gives.
            if (dock.targetSolarSystem >= 1 && dock.targetSolarSystem <= SOLAR_SYSTEMS)
                dock.name = "Wormhole to " + solarSystems[static_cast<std::size_t>(dock.targetSolarSystem - 1)]->name;
            // A placed dock the trade file does not describe still has a market with the default rules.
            if (!dock.salePricing) dock.salePricing = definitions::world::SalePricing::create();
        }
    }
}

void GalaxyDefinition::applyPlanetPicture(DockLocationDefinition& dock, const std::string& imageName) const {
    const auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (imageName == n) return true;
        return false;
    };
    if (is({"planet0010.png", "planet0011.png", "planet0012.png", "planet0013.png"}) &&
        dock.number != UNCHANGED_DEAD_WORLD) {
        dock.deadSpace = dock.dead = true;
        // Seeded by the dock's number, so a dead world shows the same backdrop on every start.
        qor::tools::SeededRandom backdrop;
        backdrop.seed = dock.number * 34233;
        dock.overrideWorldNumber = backdrop.nextIntRange(12, 23);
        dock.minimumSkill = 5;
        dock.resetSkill = 1;
    }
    if (is({"planet0044.png", "planet0045.png"})) {
        dock.dead = dock.deadSpace = true;
        dock.overrideWorldNumber = 20;
        dock.resetSkill = 1;
    }
    if (is({"planet0042.png", "planet0043.png", "planet0044.png", "planet0045.png"})) {
        dock.dead = dock.deadSpace = true;
        dock.resetSkill = 1;
    }
    if (is({"planet0046.png"})) {
        dock.deadSpace = dock.fringePlanet = dock.dead = false;
        dock.beacon = true;
        dock.minimumSkill = 0;
        dock.resetSkill = 2;
    }
}

void GalaxyDefinition::resetSkills() {
    for (const auto& dock : dockLocations) {
        if (dock->resetSkill == 0) continue;
        const SkillReference ref = skillReference(dock->solarSystem ? dock->solarSystem->number : 0);
        const DockLocationDefinition& hub = *dockLocations[static_cast<std::size_t>(ref.dock)];
        const double dist = qor::tools::Point::distance(qor::tools::Point(dock->x, dock->y), qor::tools::Point(hub.x, hub.y));
        dock->minimumSkill = core::toInt32(dist / 3000 * 10) + ref.base;
    }
}

int GalaxyDefinition::transformNavigationLevel(int level) { return std::max(1, core::toInt32(level * 0.625)); }

bool GalaxyDefinition::killDocked(int) { return false; }

CORE_FIELDS(GalaxyDefinition, solarSystems, dockLocations)

}  // namespace definitions::world
