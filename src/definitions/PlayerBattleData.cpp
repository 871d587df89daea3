/*
 * Carries one encounter from set-up through a fight or an averted meeting to its aftermath.
 * setupBattle fills the record, battleStarted has the enemy's map ship held, and battleAverted and
 * battleEnded each settle an outcome, let the ship go and rewrite the loser fields. The result
 * then stays until battleResultHandled clears it, and until that happens setupBattle turns new
 * encounters away.
 */
#include "definitions/PlayerBattleData.h"

#include <cmath>

#include "definitions/EncounterShipActs.h"
#include "definitions/factions/FactionDefinition.h"
#include "qor/game/Entity.h"
#include "qor/tools/Point.h"

namespace definitions {

using factions::FactionDefinition;
using qor::tools::Point;

// construct is a step of its own: a record from make_shared alone has no middle_position yet.
std::shared_ptr<PlayerBattleData> PlayerBattleData::create() {
    auto record = std::make_shared<PlayerBattleData>();
    record->construct();
    return record;
}

void PlayerBattleData::construct() {
    state = STATE_NO_BATTLE;
    outcome = OUTCOME_UNDETERMINED;
    middle_position = Point::create(0, 0);
}

void PlayerBattleData::setupBattle(const Icon& icon, const Texts& playerOverlays, const Texts& enemyOverlays,
                                   const Points& playerPositions, const Points& enemyPositions, const Lanes& lanes) {
    // An encounter only set up (its negotiation closed without an outcome) gives way to the
    // new one, so that the next battle is fought against the ship actually met.
    if (state != STATE_NO_BATTLE && state != STATE_BATTLE_SETUP) return;
    state = STATE_BATTLE_SETUP;
    outcome = OUTCOME_UNDETERMINED;
    galaxy_icon = icon;
    // The map ship is a plain entity here, so its faction has to be asked of the installed acts.
    // Without a ship the enemy counts as traders.
    const int faction = icon ? EncounterShipActs::installed().factionOf(*icon) : FactionDefinition::FACTION_TRADERS;
    const bool kept = faction == FactionDefinition::FACTION_CONFEDERACY || faction == FactionDefinition::FACTION_TRICORP ||
                      faction == FactionDefinition::FACTION_PIRATES;
    enemy_faction = kept ? faction : FactionDefinition::FACTION_TRADERS;
    // The overlays and positions are shared with the caller, not copied, so a later change to
    // those lists shows here too.
    player_galaxy_overlays = playerOverlays;
    enemy_galaxy_overlays = enemyOverlays;
    player_positions = playerPositions;
    enemy_positions = enemyPositions;
    if (!middle_position) middle_position = Point::create();
    // The midpoint between the first point of each side: (100, 40) and (300, 80) give (200, 60).
    // If either list is null or empty, the point keeps its earlier value.
    if (player_positions && enemy_positions && !player_positions->empty() && !enemy_positions->empty()) {
        const Point& p = *player_positions->front();
        const Point& e = *enemy_positions->front();
        middle_position->x = p.x + (e.x - p.x) * 0.5;
        middle_position->y = p.y + (e.y - p.y) * 0.5;
    }
    // The lanes are copied into a new list, and the loot list starts empty, so places found for an
    // earlier encounter don't count against this one's limit.
    tradelanes = std::make_shared<Lanes>(lanes);
    loot_destinations = std::make_shared<Destinations>();
}

void PlayerBattleData::battleStarted() {
    if (state != STATE_BATTLE_SETUP) return;
    state = STATE_IN_BATTLE;
    if (galaxy_icon) EncounterShipActs::installed().hold(*galaxy_icon);
}

// Also runs for an averted encounter, in which battleStarted never held the ship, so the cooldown
// is handed over either way.
void PlayerBattleData::releaseEnemy() {
    if (!galaxy_icon) return;
    EncounterShipActs::installed().release(*galaxy_icon, BATTLE_COOLDOWN);
}

void PlayerBattleData::battleAverted() {
    if (state != STATE_BATTLE_SETUP) return;
    state = STATE_BATTLE_DONE;
    outcome = OUTCOME_PLAYER_SURVIVED;
    releaseEnemy();
    // Clears what an earlier battle left, so that an averted one shows no loser.
    loser_overlays = nullptr;
    loser_positions = nullptr;
}

void PlayerBattleData::battleEnded(int o) {
    if (state != STATE_IN_BATTLE) return;
    state = STATE_BATTLE_DONE;
    outcome = o;
    releaseEnemy();
    loser_overlays = nullptr;
    loser_positions = nullptr;
    // Only a win or the player's destruction names a loser; with any other outcome both loser
    // fields stay null. The loser's lists are the ones given at set-up, not copies.
    if (o == OUTCOME_PLAYER_WON) {
        loser_overlays = enemy_galaxy_overlays;
        loser_positions = enemy_positions;
        if (galaxy_icon) galaxy_icon->remove();
    } else if (o == OUTCOME_PLAYER_DESTROYED) {
        loser_overlays = player_galaxy_overlays;
        loser_positions = player_positions;
    }
}

// Only the state and outcome go back. The ship, positions and loser fields keep their values until
// a later set-up or ending overwrites them.
void PlayerBattleData::battleResultHandled() {
    state = STATE_NO_BATTLE;
    outcome = OUTCOME_UNDETERMINED;
}

bool PlayerBattleData::takesLootDestination() const {
    if (state != STATE_BATTLE_SETUP && state != STATE_IN_BATTLE) return false;
    // The size is tested before the caller adds a place: with 10 held the answer is still yes and
    // an eleventh fits, with 11 it is no.
    return loot_destinations && loot_destinations->size() <= MAX_LOOT_DESTINATIONS && middle_position;
}

CORE_REGISTER(PlayerBattleData) {
    CORE_ADD_FIELDS(PlayerBattleData, state, outcome, galaxy_icon, enemy_faction, player_galaxy_overlays,
                    enemy_galaxy_overlays, player_positions, enemy_positions, middle_position, loser_overlays,
                    loser_positions, tradelanes, loot_destinations)
    b.readOnlyStaticField("STATE_NO_BATTLE", &PlayerBattleData::STATE_NO_BATTLE)
        .readOnlyStaticField("STATE_BATTLE_SETUP", &PlayerBattleData::STATE_BATTLE_SETUP)
        .readOnlyStaticField("STATE_IN_BATTLE", &PlayerBattleData::STATE_IN_BATTLE)
        .readOnlyStaticField("STATE_BATTLE_DONE", &PlayerBattleData::STATE_BATTLE_DONE)
        .readOnlyStaticField("OUTCOME_UNDETERMINED", &PlayerBattleData::OUTCOME_UNDETERMINED)
        .readOnlyStaticField("OUTCOME_PLAYER_WON", &PlayerBattleData::OUTCOME_PLAYER_WON)
        .readOnlyStaticField("OUTCOME_PLAYER_FLED", &PlayerBattleData::OUTCOME_PLAYER_FLED)
        .readOnlyStaticField("OUTCOME_PLAYER_DESTROYED", &PlayerBattleData::OUTCOME_PLAYER_DESTROYED)
        .readOnlyStaticField("OUTCOME_PLAYER_SURVIVED", &PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
}

}  // namespace definitions
