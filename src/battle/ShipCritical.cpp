/*
 * Keeps a weak spot in place on its hull and sets off its blast. Each tick works out the child
 * offset anew from the ship's handle and scale, and may set the spot off while the ship dies. Lost
 * health and Ship::destroy() lead to the same explode(), where the exploded flag lets one blast
 * through.
 */
#include "battle/ShipCritical.h"

#include "battle/Ship.h"
#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "objects/TextNotifier.h"
#include "qor/tools/HumanReadable.h"

namespace battle {

std::shared_ptr<ShipCritical> ShipCritical::create() {
    auto spot = std::make_shared<ShipCritical>();
    spot->construct();
    return spot;
}

void ShipCritical::construct() {
    health = SPOT_HEALTH;
    objects::Actor::construct();
    health = SPOT_HEALTH;
}

std::string ShipCritical::shrapnelName(const std::string& name) {
    std::string stem = qor::tools::HumanReadable::stripInteger(name);
    const auto at = stem.find(".png");
    // A name such as "spot0001.png" becomes "spot.png" and then "spotshrapnel.png"; without ".png"
    // it just loses its digits.
    if (at != std::string::npos) stem.replace(at, 4, "shrapnel.png");
    return stem;
}

void ShipCritical::_update() {
    objects::Actor::_update();
    const auto ship = parentShip.lock();
    if (!ship) return;
    // With a base offset of 40, handle 0.5, scale 2 and width 100 the offset is 40 - 50 = -10.
    childOffsetX = baseOffsetX - ship->handleX * ship->scaleX * ship->getWidth() / 2;
    childOffsetY = baseOffsetY - ship->handleY * ship->scaleY * ship->getHeight() / 2;
    if (ship->dying && core::PlainRandom::next() < DYING_CHANCE) explode();
}

void ShipCritical::damaged(double amount, const std::shared_ptr<objects::Actor>&) {
    health -= amount;
    if (health <= 0) explode();
}

void ShipCritical::explode() {
    if (exploded) return;
    const double x = position->x, y = position->y;
    objects::TextNotifier::create("Critical Hit", x, y);
    // Raised before createDamage, so a hit that comes back through damaged() cannot start a second
    // blast.
    exploded = true;
    showBlast(x, y);
    ignoreDamage = true;
    createDamage(x, y, BLAST_DAMAGE, true);
    if (frames && frames->size() > 1) setImage((*frames)[1]);
    else remove();
}

void ShipCritical::showBlast(double x, double y) {
    // The spot throws pieces of its own look, as big as the spot is drawn.
    if (const auto piece = objects::Effect::createShrapnel(shrapnelName(imageName), x, y, depth)) {
        piece->scaleX = scaleX;
        piece->scaleY = scaleY;
    }
    objects::Effect::createBigExplosion(x, y, depth);
    objects::Effect::createFlash(x, y, 1, depth);
}

CORE_FIELDS(ShipCritical, parentShip, frames, imageName, baseOffsetX, baseOffsetY, exploded)

}  // namespace battle
