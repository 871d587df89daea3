#pragma once
// The place on the map where ships were destroyed: the wreck of each where it died, puffs of
// smoke rising from them for 200 to 218 counted ticks, a one-in-ten chance at each puff of
// casting off a piece of loot that drifts to the next of its destinations, and at the end a
// burst with a white flash over every wreck. After a battle in which the player's ship was
// destroyed it takes one to four things from the player's stores and cargo at once; only the
// loot it casts off gives them back, to a player who reaches it.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/GalaxyEntity.h"

namespace definitions {
class TradeableDefinition;
}
namespace qor::tools {
class Point;
}

namespace galaxy {

class LootDestination;

class ShipExplosion : public GalaxyEntity {
public:
    CORE_CLASS(ShipExplosion, "galaxy.ShipExplosion", GalaxyEntity)

    using Texts = std::shared_ptr<std::vector<std::string>>;
    using Points = std::shared_ptr<std::vector<std::shared_ptr<qor::tools::Point>>>;
    using Destinations = std::shared_ptr<std::vector<std::shared_ptr<LootDestination>>>;
    using Thing = std::shared_ptr<definitions::TradeableDefinition>;

    static constexpr int SMOKE_TICKS = 200;
    static constexpr int PUFF_TICKS = 10, PUFF_SPREAD = 10;
    static constexpr int MAX_TAKEN = 4;
    static constexpr double DROP_CHANCE = 0.1;
    // The battle's death flash is drawn for a battle field; on the map it is shown smaller.
    static constexpr double MAP_FLASH_SCALE = 0.4;

    static std::shared_ptr<ShipExplosion> create(const Texts& images, const Points& positions,
                                                 const Destinations& destinations, bool loot = false);
    void construct(const Texts& images, const Points& positions, const Destinations& destinations, bool loot);
    void construct() { construct(nullptr, nullptr, nullptr, false); }

    Destinations loot_destinations;  // the caller's list, used from its end
    int explosion_timer = 0;
    std::shared_ptr<std::vector<Thing>> loot;  // taken from the player; the last taken is given first
    int expiry = SMOKE_TICKS;

    // A puff of the named frames at a random place over the entity.
    virtual std::shared_ptr<qor::game::Entity> createExplosion(const std::string& image,
                                                              const std::shared_ptr<qor::game::Entity>& on);
    virtual void dropLoot(const qor::tools::Point& at);

    void _update() override;
    void cleanUp() override;

private:
    void takeFromPlayer();
    void burst();
};

}  // namespace galaxy
