#pragma once
// The player's standing with each faction, one tall row per faction (the neutral one left
// out): its name, icon, description, an "Affiliation" bar and a toggle between "Passive" and
// "Aggressive". The toggle writes the player's record at once; a faction that dislikes the
// player (affiliation below one half) is always treated aggressively and its toggle is off.

#include <memory>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::factions {
class FactionDefinition;
}

namespace panels {

class FactionsPanel : public PanelBase {
public:
    CORE_CLASS(FactionsPanel, "panels.FactionsPanel", PanelBase)

    using Faction = std::shared_ptr<definitions::factions::FactionDefinition>;

    static constexpr int ROW_SPACING = 300;
    static constexpr double DISLIKED = 0.5;  // below this the faction is always hostile

    static std::shared_ptr<FactionsPanel> create();
    void construct();

    std::vector<Ptr> factionDisplay;
    std::vector<Ptr> openFireButtons;
    std::vector<Faction> factions;  // the world's list

    std::string panelName() const override { return "factions"; }
    void _update() override;
    void _remove() override;
    virtual Ptr addFaction(const Faction& f);

    // Clips the entity and everything under it to the scroll band.
    void clipTree(qor::game::Entity& e) const;

    static const char* stanceLabel(bool aggressive) { return aggressive ? "Aggressive" : "Passive"; }
};

}  // namespace panels
