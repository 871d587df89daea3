/*
 * Asks for the hint box again on each update inside its time window, and removes itself once that
 * has passed or the player's level is too high.
 */
#include "galaxy/LocationHint.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "objects/Hint.h"

namespace galaxy {

std::shared_ptr<LocationHint> LocationHint::create(const std::shared_ptr<qor::game::Entity>& icon) {
    auto hint = std::make_shared<LocationHint>();
    hint->construct();
    hint->playerIcon = icon;
    return hint;
}

void LocationHint::_update() {
    const auto world = base::WorldData::_singleton;
    // With no world or player the level counts as 0, so the hint still shows.
    const int level = world && world->player ? world->player->level : 0;
    if (level > LEVEL_LIMIT || internalTicks > LAST_TICK) {
        remove();
        return;
    }
    // The icon is held weakly, so it may be gone by now.
    const auto icon = playerIcon.lock();
    if (!icon || internalTicks <= FIRST_TICK || internalTicks >= LAST_TICK) return;
    if (const auto box = objects::Hint::createOver(icon, TEXT)) box->scaleX = BOX_SCALE_X;
}

CORE_FIELDS(LocationHint, playerIcon)

}  // namespace galaxy
