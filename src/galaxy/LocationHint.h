#pragma once
// Points out the player's ship for a few seconds after it is placed on a map, with a
// "You are here!" hint; seasoned captains (above level 10) are spared it.

#include <memory>

#include "qor/game/Entity.h"

namespace galaxy {

class LocationHint : public qor::game::Entity {
public:
    CORE_CLASS(LocationHint, "galaxy.LocationHint", qor::game::Entity)

    static constexpr const char* TEXT = "You are here!";
    static constexpr int FIRST_TICK = 50, LAST_TICK = 400;  // shown strictly between these
    static constexpr int LEVEL_LIMIT = 10;
    static constexpr double BOX_SCALE_X = 1.25;

    static std::shared_ptr<LocationHint> create(const std::shared_ptr<qor::game::Entity>& playerIcon);

    std::weak_ptr<qor::game::Entity> playerIcon;

    void _update() override;
};

}  // namespace galaxy
