#pragma once
// The player's record as far as the world, the markets and the factions read it:
// the skills (the trade skill sets what a market offers and stocks), the standing with each
// faction, the factions marked as hostile, and the records of infected goods traded at each
// dock (forgotten two minutes of world time after their last trade). The rest of the player's record (the captain's
// belongings, saving, the start of a game, the per-tick steps) is built on this class by the
// player's own work; until then a new record holds the start values below.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::event {
class PlagueRecord;
}
namespace definitions::world {
class DockLocationDefinition;
}

namespace definitions::character {

class PlayerDefinition : public core::Object {
public:
    CORE_CLASS(PlayerDefinition, "definitions.character.PlayerDefinition", core::Object)

    // Entries of `skills`.
    static constexpr int SKILL_WEAPONS = 0;
    static constexpr int SKILL_PILOTING = 1;
    static constexpr int SKILL_NAVIGATION = 2;
    static constexpr int SKILL_TRADE = 3;

    std::vector<int> skills{1, 1, 1, 1};
    // Standing with each faction, by faction number; pirates start low, the neutral high.
    std::vector<double> factionAffiliation{0.8, 0.2, 0.8, 0.7, 0.8, 0.8, 0.7, 0.8, 1.0};
    std::vector<bool> factionAggressive = std::vector<bool>(9, false);

    using PlagueRecords = std::vector<std::shared_ptr<event::PlagueRecord>>;
    using Dock = std::shared_ptr<world::DockLocationDefinition>;

    // World ticks a plague record outlives its last purchase or sale.
    static constexpr int PLAGUE_RECORD_LIFE = 12000;

    // Infected goods traded, in the order first recorded; none until the first. Not saved.
    std::shared_ptr<PlagueRecords> plagueHistory;

    // Records a purchase or a sale of an infected good at the dock: one record per dock and
    // good, whose flags once set stay set and whose age restarts.
    void addPlagueRecord(const Dock& dock, const std::string& commodityShortName, bool bought, bool sold);
    // Every record of the dock, in history order; none when it has none.
    std::shared_ptr<PlagueRecords> getPlaguedCommoditiesSoldAtDock(const Dock& dock) const;
    void markPlagueLocation(const Dock& dock);
    bool isPlagueLocationMarked(const Dock& dock) const;
    // Forgets the records older than their life; called every world tick.
    void updatePlagueRecords();

    int tradeSkill() const { return skills.size() > SKILL_TRADE ? skills[SKILL_TRADE] : 0; }
};

}  // namespace definitions::character
