/*
 * Spends a point over several calls, since a call makes at most one move: it closes another open
 * panel, opens the Player tab, or clicks the button of the skill chosen. The skill's number
 * indexes both the captain's skills and the panel's buttons.
 */
#include "Skills.h"

#include "definitions/character/PlayerDefinition.h"
#include "panels/PlayerPanel.h"

namespace campaign {

using definitions::character::PlayerDefinition;

int Skills::choose(int navigationWanted, int pilotingWanted) const {
    const auto* p = Deck::player();
    const auto& s = p->skills;
    // No skill is raised past twice the captain's level, even a wanted one: at level 3 a skill at
    // 6 is passed over.
    const int cap = 2 * p->level;
    if (s[PlayerDefinition::SKILL_NAVIGATION] < navigationWanted && s[PlayerDefinition::SKILL_NAVIGATION] < cap)
        return PlayerDefinition::SKILL_NAVIGATION;
    if (s[PlayerDefinition::SKILL_PILOTING] < pilotingWanted && s[PlayerDefinition::SKILL_PILOTING] < cap)
        return PlayerDefinition::SKILL_PILOTING;
    int best = -1;
    // The strict comparison leaves a tie to the skill listed first: with 3, 2, 2 and 4 in this
    // order, Weapons is chosen. When all four are at the cap, -1 remains.
    for (const int skill : {PlayerDefinition::SKILL_PILOTING, PlayerDefinition::SKILL_WEAPONS,
                            PlayerDefinition::SKILL_NAVIGATION, PlayerDefinition::SKILL_TRADE})
        if (s[static_cast<std::size_t>(skill)] < cap && (best < 0 || s[static_cast<std::size_t>(skill)] < s[static_cast<std::size_t>(best)]))
            best = skill;
    return best;
}

bool Skills::spend(int navigationWanted, int pilotingWanted) {
    const auto* p = Deck::player();
    if (!p || p->freeSkillPoints <= 0) return false;
    const auto panel = Hud::open<panels::PlayerPanel>();
    if (!panel) {
        if (Hud::openPanel()) return hud_.close();
        return hud_.openTab("Player");
    }
    const int skill = choose(navigationWanted, pilotingWanted);
    if (skill < 0 || !panel->levelUpButtons || static_cast<std::size_t>(skill) >= panel->levelUpButtons->size()) return false;
    const auto t = Screen::aim((*panel->levelUpButtons)[static_cast<std::size_t>(skill)]);
    if (!t) return false;
    deck_.log("raise skill " + std::to_string(skill));
    deck_.click(*t, 12);
    return true;
}

}  // namespace campaign
