#pragma once
// What the player's ship and the captains on a galaxy map set off above the map's floor: the
// battle backdrop of the place the ship is at, the map of a solar system entered from the
// overview, the way back through a jump gate, the port the ship makes for and the one it docks
// at, the negotiation with a captain, a plain message, and the chance event of a captain met. The scenes install
// the acts once at start-up; until then they do nothing.

#include <memory>
#include <string>

#include "core/Installed.h"

namespace definitions::world {
class SalePricing;
}
namespace definitions::character {
class CharacterDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}

namespace galaxy {

class NpcShipIcon;
class PlayerShipIcon;

class MapActs : public core::Installed<MapActs> {
public:
    virtual ~MapActs() = default;

    // The backdrop (a battle marker's number) of a battle started from here.
    virtual void setBattleBackdrop(int number) const;
    // Pushes the map of the solar system over the overview.
    virtual void enterSolarSystem(int system) const;
    // Pops the system's map, leaving the overview to take the ship on to the target system.
    virtual void leaveThroughGate(int fromSystem, int targetSystem) const;
    // The player's ship has set off for the port of the planet (a number of -1: for no port):
    // its pictures may be decoded while the ship flies, so that a landing finds them.
    virtual void approachPort(PlayerShipIcon& ship,
                              const std::shared_ptr<definitions::world::DockLocationDefinition>& record,
                              int planet) const;
    // Pushes the port of the dock; an ambushing captain waits there, if any.
    virtual void dock(const std::shared_ptr<PlayerShipIcon>& ship, const std::shared_ptr<NpcShipIcon>& ambush,
                      const std::shared_ptr<definitions::world::DockLocationDefinition>& record, int planet,
                      const std::shared_ptr<definitions::world::SalePricing>& pricing) const;
    virtual void openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>& captain,
                                 const std::string& context, const std::string& text, bool questBattle,
                                 const std::string& faction) const;
    virtual void showMessage(const std::string& title, const std::string& text) const;
    virtual void raiseChanceEvent(const std::shared_ptr<NpcShipIcon>& captain) const;
};

}  // namespace galaxy
