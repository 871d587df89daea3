/*
 * Flies each decorative ship straight to its end point with a randomly picked picture, taking its
 * lane's alpha on the way.
 */
#include "galaxy/TradeLaneShip.h"

#include "galaxy/TradeLane.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace galaxy {

std::shared_ptr<TradeLaneShip> TradeLaneShip::create() {
    auto ship = std::make_shared<TradeLaneShip>();
    ship->construct();
    return ship;
}

void TradeLaneShip::construct() {
    Entity::construct();
    speed = 1.0;
    const auto frames = qor::resource::Resources::getImageArray("tradelane-ship.png");
    if (frames && !frames->empty()) {
        // Both bounds are included, hence the - 1: three frames give 0 to 2.
        const int pick = qor::tools::Random::randInt(0, static_cast<int>(frames->size()) - 1);
        setImage((*frames)[static_cast<std::size_t>(pick)]);
    }
    setLayerByName("Background");
}

void TradeLaneShip::_update() {
    // The lane is held weakly; once it is gone the ship keeps its last alpha and flies on.
    if (const auto l = lane.lock()) setAlpha(l->alpha);
    auto& helper = *getHelper();
    helper.moveTowards(endX, endY, speed);
    rotation = helper.angleToPoint(endX, endY);
    if (helper.distanceToPoint(endX, endY) < 1) remove();
}

CORE_FIELDS(TradeLaneShip, startX, startY, endX, endY, speed, lane)

}  // namespace galaxy
