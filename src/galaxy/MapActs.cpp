#include "galaxy/MapActs.h"

namespace galaxy {

namespace {
std::unique_ptr<const MapActs>& mapActsInstalled() {
    static std::unique_ptr<const MapActs> acts = std::make_unique<MapActs>();
    return acts;
}
}  // namespace

void MapActs::setBattleBackdrop(int) const {}
void MapActs::enterSolarSystem(int) const {}
void MapActs::leaveThroughGate(int, int) const {}
void MapActs::dock(const std::shared_ptr<PlayerShipIcon>&, const std::shared_ptr<NpcShipIcon>&,
                   const std::shared_ptr<definitions::world::DockLocationDefinition>&, int,
                   const std::shared_ptr<definitions::world::SalePricing>&) const {}
void MapActs::openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>&, const std::string&,
                              const std::string&, bool, const std::string&) const {}
void MapActs::showMessage(const std::string&, const std::string&) const {}
void MapActs::raiseChanceEvent(const std::shared_ptr<NpcShipIcon>&) const {}

const MapActs& MapActs::installed() { return *mapActsInstalled(); }

void MapActs::install(std::unique_ptr<const MapActs> acts) {
    mapActsInstalled() = acts ? std::move(acts) : std::make_unique<MapActs>();
}

}  // namespace galaxy
