#pragma once
// A fight between two ships of enemy factions on the map. It holds both still for 1000
// counted ticks under an animated battle sign with puffs of smoke, collecting places on
// nearby lanes where loot may drift, and then removes one of the two at random, leaving an
// explosion where it was, and lets the other fly on damaged. The fight stands still while a
// panel or prompt is open over the map.

#include <memory>
#include <vector>

#include "qor/game/Entity.h"

namespace qor::flash::display {
class Image;
}
namespace qor::tools {
class Point;
}

namespace galaxy {

class LootDestination;
class NpcShipIcon;

class ShipBattle : public qor::game::Entity {
public:
    CORE_CLASS(ShipBattle, "galaxy.ShipBattle", qor::game::Entity)

    using Fighter = std::shared_ptr<NpcShipIcon>;

    static constexpr int FIGHT_TICKS = 1000;
    static constexpr int LOOT_SEARCH_TICKS = 10;
    static constexpr double FIRST_PUFF_LOW = 30, FIRST_PUFF_SPREAD = 60;
    static constexpr double PUFF_SPREAD = 30;
    static constexpr double PUFF_SCATTER = 10;
    static constexpr double LANE_FROM = 0.15, LANE_TO = 0.85;
    static constexpr double WINNER_DAMAGE = 0.75;

    static std::shared_ptr<ShipBattle> create(const Fighter& a, const Fighter& b);
    void construct(const Fighter& a, const Fighter& b);
    void construct() { construct(nullptr, nullptr); }

    Fighter ship_a;  // the ship whose look found the enemy
    Fighter ship_b;
    int nextExplosion = 0;  // counted ticks to the next puff of smoke
    std::shared_ptr<std::vector<std::shared_ptr<qor::flash::display::Image>>> frames;
    std::shared_ptr<qor::tools::Point> extent_a;  // the two ends of the fighting area
    std::shared_ptr<qor::tools::Point> extent_b;
    int expiry = FIGHT_TICKS;
    std::shared_ptr<std::vector<std::shared_ptr<LootDestination>>> loot_destinations;

    virtual void setupShip(const Fighter& ship);
    virtual void createLootDestination();

    void _update() override;
    void cleanUp() override;

private:
    // A fighter counts with its picture's alpha, or its icon's when it has none.
    static double shownAlpha(const NpcShipIcon& ship);
    void puff();
    void end();
};

}  // namespace galaxy
