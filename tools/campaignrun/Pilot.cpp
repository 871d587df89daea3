/*
 * Queues the captain's clicks at the deck's current tick, traces them to stderr, and works out
 * hull, fleet and quest figures from live game objects on each call, keeping no copy.
 */
#include "Pilot.h"

#include <algorithm>
#include <cstdio>

#include "base/WorldData.h"
#include "core/Object.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"

namespace campaign {

void Deck::log(const std::string& what) const {
    if (trace) std::fprintf(stderr, "campaign %d: %s\n", tick, what.c_str());
}

void Deck::click(const Screen::Target& t, int pauseAfter) {
    // Tested here as well as in log, so the label text is built only when tracing.
    if (trace)
        log("click " + core::classNameOf(*t.entity) + " \"" + Screen::labelOf(*t.entity) + "\" at " +
            std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y)));
    hands.click(tick, t.x, t.y);
    hands.pause(tick, pauseAfter);
}

double Deck::hullShare() {
    const auto* p = player();
    // A total of zero must leave before the division below; 950 health of 1900 gives 0.5.
    if (!p || p->ships.empty() || !p->ships.front() || p->ships.front()->totalHealth <= 0) return 1;
    return p->ships.front()->health / p->ships.front()->totalHealth;
}

bool Deck::onAJob(const definitions::character::PlayerDefinition& player) {
    // Null entries are skipped, and an empty quest list gives false.
    return std::any_of(player.quests.begin(), player.quests.end(), [](const auto& q) { return q && !q->mainQuest; });
}

double Deck::fleetHealth(const definitions::character::CharacterDefinition& captain) {
    double sum = 0;
    for (const auto& hull : captain.ships)
        if (hull) sum += hull->health;
    return sum;
}

definitions::character::PlayerDefinition* Deck::player() {
    const auto world = base::WorldData::_singleton;
    // The pointer is borrowed from the world, which keeps ownership.
    return world ? world->player.get() : nullptr;
}

}  // namespace campaign
