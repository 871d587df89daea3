#pragma once
// The player's record as far as the world, the markets and the factions read it:
// the skills (the trade skill sets what a market offers and stocks), the standing with each
// faction and the factions marked as hostile. The rest of the player's record (the captain's
// belongings, saving, the start of a game, the per-tick steps) is built on this class by the
// player's own work; until then a new record holds the start values below.

#include <vector>

#include "core/Object.h"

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

    int tradeSkill() const { return skills.size() > SKILL_TRADE ? skills[SKILL_TRADE] : 0; }
};

}  // namespace definitions::character
