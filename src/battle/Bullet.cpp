/*
 * Flies a shot along its rotation, steps through its pictures and passes damage to its target when
 * a step ends close enough. create sets up just the pictures and the layer, so target, offsets,
 * parentFighter and damage have to be filled in afterwards. Each update reads the strength, moves,
 * tests for a hit and then for the screen edge, and ends with the base update.
 */
#include "battle/Bullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/Fighter.h"
#include "battle/Ship.h"
#include "battle/parts/ShipPartBridge.h"
#include "definitions/item/BridgeItemImprovedFighters.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace battle {

std::shared_ptr<Bullet> Bullet::create(const ItemPtr& item) {
    auto bullet = std::make_shared<Bullet>();
    bullet->construct(item);
    return bullet;
}

void Bullet::construct(const ItemPtr& item) {
    objects::Actor::construct();
    const std::string sprite = item ? item->weaponSprite : std::string();
    frames = qor::resource::Resources::getImageArray(sprite, true);
    if (!frames) frames = std::make_shared<Frames>(1, qor::resource::Resources::getImage(sprite));
    setImage(frames->front());
    setLayerByName("BeforePlayer");
}

double Bullet::hitStrength() {
    double d = damage;
    const auto ship = parentFighter ? parentFighter->parentShip.lock() : nullptr;
    if (!ship) return d;
    for (const auto& part : ship->bridgeItems) {
        const auto bridge = std::dynamic_pointer_cast<parts::ShipPartBridge>(part);
        if (!bridge || !bridge->inUse) continue;
        // The factors of several parts multiply: damage 10 with two such parts in use, each of
        // attribute 100, gives 10 * 2 * 2 = 40.
        if (dynamic_cast<const definitions::item::BridgeItemImprovedFighters*>(bridge->definition.get()))
            d *= bridge->definition->attribute / 100 + 1;
    }
    return d;
}

void Bullet::_update() {
    // The index rises every 5 ticks and stops at 10, so tick 12 shows picture 2; an index past the
    // end of a shorter list clears the picture.
    const auto frame = static_cast<std::size_t>(std::min(internalTicks / FRAME_TICKS, LAST_FRAME));
    const double d = hitStrength();
    setImage(frame < frames->size() ? (*frames)[frame] : nullptr);
    const double radians = rotation * std::numbers::pi / 180;
    setX(getX() + std::cos(radians) * SPEED);
    setY(getY() + std::sin(radians) * SPEED);
    if (target && !target->_removed &&
        getHelper()->distanceToPoint(target->getX() + targetOffsetX, target->getY() + targetOffsetY) < HIT_RANGE) {
        getHelper()->spawnParticle();
        remove();
        target->damaged(d, self<objects::Actor>());
    }
    if (offScreen()) remove();
    objects::Actor::_update();
}

CORE_FIELDS(Bullet, target, targetOffsetX, targetOffsetY, parentFighter, damage)

}  // namespace battle
