#pragma once
// The one record of the player's current encounter on the galaxy map, held by the world
// state and never saved. The map sets an encounter up, the negotiation prompt may avert it,
// the battle scene fights it, and back on the map the galaxy scene shows the aftermath (the
// loser's wreck, loot drifting off along the trade lanes); the record outlives those scenes
// and hands the encounter from one to the next.
//
// A small state machine: no battle -> set up -> in battle -> done -> no battle, with
// set up -> done when averted. Calls in the wrong state are ignored.
//
// The map's objects are held as plain entities: the enemy's ship (held and let go through
// EncounterShipActs), the trade lanes and the loot destinations the map searched on them.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::game {
class Entity;
}
namespace qor::tools {
class Point;
}

namespace definitions {

class PlayerBattleData : public core::Object {
public:
    CORE_CLASS(PlayerBattleData, "definitions.PlayerBattleData", core::Object)

    static constexpr int STATE_NO_BATTLE = 0;
    static constexpr int STATE_BATTLE_SETUP = 1;
    static constexpr int STATE_IN_BATTLE = 2;
    static constexpr int STATE_BATTLE_DONE = 3;

    static constexpr int OUTCOME_UNDETERMINED = -1;
    static constexpr int OUTCOME_PLAYER_WON = 0;
    static constexpr int OUTCOME_PLAYER_FLED = 1;
    static constexpr int OUTCOME_PLAYER_DESTROYED = 2;
    static constexpr int OUTCOME_PLAYER_SURVIVED = 3;

    // Ticks before the enemy's map ship may meet the player again.
    static constexpr int BATTLE_COOLDOWN = 200;
    // At most this many loot destinations and one more.
    static constexpr std::size_t MAX_LOOT_DESTINATIONS = 10;

    using Texts = std::shared_ptr<std::vector<std::string>>;
    using Points = std::shared_ptr<std::vector<std::shared_ptr<qor::tools::Point>>>;
    using Lanes = std::vector<std::shared_ptr<qor::game::Entity>>;
    using Icon = std::shared_ptr<qor::game::Entity>;
    using Destinations = std::vector<std::shared_ptr<core::Object>>;

    static std::shared_ptr<PlayerBattleData> create();
    void construct();

    int state = STATE_NO_BATTLE;
    int outcome = OUTCOME_UNDETERMINED;
    Icon galaxy_icon;        // the enemy's map ship
    int enemy_faction = 0;   // confederacy, pirates or tricorp; any other faction as traders
    Texts player_galaxy_overlays;
    Texts enemy_galaxy_overlays;
    Points player_positions;
    Points enemy_positions;
    std::shared_ptr<qor::tools::Point> middle_position;  // one point, overwritten by every set-up
    Texts loser_overlays;
    Points loser_positions;
    std::shared_ptr<Lanes> tradelanes;
    std::shared_ptr<Destinations> loot_destinations;

    // A new encounter, unless one is being fought or waits to be handled; it replaces one
    // only set up. Each position list holds at least one point.
    virtual void setupBattle(const Icon& icon, const Texts& playerOverlays, const Texts& enemyOverlays,
                             const Points& playerPositions, const Points& enemyPositions, const Lanes& lanes);
    virtual void battleStarted();
    virtual void battleAverted();
    virtual void battleEnded(int o);
    virtual bool battleResultPending() const { return state == STATE_BATTLE_DONE; }
    virtual void battleResultHandled();
    // Whether the encounter takes one more place for the battle's loot (the map finds it on
    // the lanes): while it is set up or fought, up to MAX_LOOT_DESTINATIONS and one more.
    virtual bool takesLootDestination() const;

private:
    void releaseEnemy();
};

}  // namespace definitions
