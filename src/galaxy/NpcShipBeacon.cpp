/*
 * Runs a beacon in one of two modes, chosen by whether hoverA is set. With it, the inherited ship
 * movement places the beacon and it has no time limit. Without it, the first update takes a random
 * free lane, and later updates follow that lane's alpha and count down to the fade. The signal is
 * a child entity whose alpha is kept in step with the beacon's.
 */
#include "galaxy/NpcShipBeacon.h"

#include <vector>

#include "core/PlainRandom.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::resource::Resources;
using qor::tools::Interpolation;

std::shared_ptr<NpcShipBeacon> NpcShipBeacon::create() {
    auto icon = std::make_shared<NpcShipBeacon>();
    icon->construct();
    return icon;
}

void NpcShipBeacon::construct() {
    NpcShipIcon::construct();
    chance = true;
    // Gives a life of 1400 to 2400 ticks.
    lifetime = static_cast<int>(LIFETIME_SPREAD * core::PlainRandom::next() + LIFETIME_LOW);
}

void NpcShipBeacon::_init() {
    getHelper()->animate(Resources::getImageArray("beacon.png"));
    overlay = qor::game::Entity::create();
    overlay->setLayer(layer.lock());
    auto frames = Resources::getImageArray("distress.png");
    if (frames)
        for (auto& frame : *frames) frame = qor::tools::ImageManager::scaleImage(frame, SIGNAL_SCALE, SIGNAL_SCALE);
    overlay->getHelper()->animate(frames, SIGNAL_FRAME_DELAY);
    addChild(overlay, 0, 0);
    // The signal stays hidden until the beacon has been given its place.
    overlay->setAlpha(0);
}

// Placed on a lane it shows with the lane, fading away once its life is over; a quest's
// beacon shows with its planet. Unlike the ships it keeps its place while a panel is open.
void NpcShipBeacon::_update() {
    if (hoverA) {
        doMovement();
        // With no planet to follow, the beacon is fully shown.
        showWith(onPlanet ? onPlanet->alpha : 1);
        return;
    }
    // No lane yet: this update only picks one, and the lane's alpha is applied from the next
    // update on.
    if (!hoveringTradeLane) {
        doMovement();
        return;
    }
    // A lifetime of 0 means no limit.
    if (lifetime > 0 && internalTicks > lifetime) {
        fadingOut += 1;
        if (fadingOut >= FADE_OUT_TICKS) {
            remove();
            return;
        }
    }
    // The fade scales the lane's own alpha: at a count of 25 on a lane of alpha 0.8 the beacon
    // shows at 0.6.
    showWith(hoveringTradeLane->alpha * (1 - 0.01 * fadingOut));
}

void NpcShipBeacon::showWith(double shown) {
    setAlpha(shown);
    if (overlay) overlay->setAlpha(shown);
}

void NpcShipBeacon::doMovement() {
    if (hoverA) {
        // Clears the random lifetime from construct so that this beacon doesn't expire.
        lifetime = 0;
        ShipIcon::doMovement();
        return;
    }
    // The lane is chosen once; later calls leave the beacon where it is.
    if (gotTradeLane) return;
    if (overlay) overlay->setAlpha(1);
    gotTradeLane = true;
    takeLane();
}

void NpcShipBeacon::takeLane() {
    const auto free = freeLanes(false);
    // With no free lane there is nowhere to wait, so the beacon goes away.
    if (free.empty()) {
        remove();
        return;
    }
    const auto& lane = free[static_cast<std::size_t>(qor::tools::Random::randInt2(static_cast<int>(free.size())))];
    if (!lane->planetA || !lane->planetB) return;
    // Between 0.2 and 0.8 of the way, clear of both ends: a draw of 0.5 gives the midpoint.
    const double t = LANE_SPREAD * core::PlainRandom::next() + LANE_START;
    position->x = Interpolation::linearInterpolateLock(lane->planetA->position->x, lane->planetB->position->x, t);
    position->y = Interpolation::linearInterpolateLock(lane->planetA->position->y, lane->planetB->position->y, t);
    // Setting the lane is what moves _update on to its lane branch.
    hoveringTradeLane = lane;
}

void NpcShipBeacon::cleanUp() {
    NpcShipIcon::cleanUp();
    overlay = nullptr;
}

CORE_FIELDS(NpcShipBeacon, overlay, gotTradeLane)

}  // namespace galaxy
