#pragma once
// The scenes' side of what the player's ship and the captains on the galaxy map set off: the
// battle backdrop, the map of a system entered, the way back through a gate, the port docked
// at, the negotiation, a message and a captain's chance event; install gives them to the
// galaxy's floor once at start-up (galaxy::MapActs).

#include "galaxy/MapActs.h"

namespace scenes {

class GalaxySceneActs : public galaxy::MapActs {
public:
    static void install();

    void setBattleBackdrop(int number) const override;
    void enterSolarSystem(int system) const override;
    void leaveThroughGate(int fromSystem, int targetSystem) const override;
    void approachPort(galaxy::PlayerShipIcon& ship,
                      const std::shared_ptr<definitions::world::DockLocationDefinition>& record,
                      int planet) const override;
    void dock(const std::shared_ptr<galaxy::PlayerShipIcon>& ship, const std::shared_ptr<galaxy::NpcShipIcon>& ambush,
              const std::shared_ptr<definitions::world::DockLocationDefinition>& record, int planet,
              const std::shared_ptr<definitions::world::SalePricing>& pricing) const override;
    void openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>& captain,
                         const std::string& context, const std::string& text, bool questBattle,
                         const std::string& faction) const override;
    void showMessage(const std::string& title, const std::string& text) const override;
    void raiseChanceEvent(const std::shared_ptr<galaxy::NpcShipIcon>& captain) const override;
};

}  // namespace scenes
