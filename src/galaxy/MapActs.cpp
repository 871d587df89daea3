#include "galaxy/MapActs.h"

namespace galaxy {

// Without the map's scenes given the icons' acts do nothing: there is no scene to act on.
void MapActs::setBattleBackdrop(int) const {}
// No map scene given: nothing to enter.
void MapActs::enterSolarSystem(int) const {}
// No map scene given: nothing to leave by.
void MapActs::leaveThroughGate(int, int) const {}
// No port scene given: no pictures of one to decode.
void MapActs::approachPort(PlayerShipIcon&, const std::shared_ptr<definitions::world::DockLocationDefinition>&,
                           int) const {}
// No port scene given: nothing to dock at.
void MapActs::dock(const std::shared_ptr<PlayerShipIcon>&, const std::shared_ptr<NpcShipIcon>&,
                   const std::shared_ptr<definitions::world::DockLocationDefinition>&, int,
                   const std::shared_ptr<definitions::world::SalePricing>&) const {}
// No prompt given: nothing to negotiate in.
void MapActs::openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>&, const std::string&,
                              const std::string&, bool, const std::string&) const {}
// No scene given: nothing to show the message on.
void MapActs::showMessage(const std::string&, const std::string&) const {}
// No chance encounters without the scenes that raise them: nothing to do.
void MapActs::raiseChanceEvent(const std::shared_ptr<NpcShipIcon>&) const {}

}  // namespace galaxy
