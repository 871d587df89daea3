/*
 * Adds targeting, firing and a limited life to the drone movement inherited from ShipDroid. _init
 * looks up the cannon whose damage the lasers use, and _update first makes sure of a target, then
 * lets the base class move the drone, then fires and checks its age. getTarget and fireMunition
 * both cope with there being no enemy: the first returns null and the second then fires nothing.
 */
#include "battle/WeaponDroid.h"

#include "battle/CapitalShip.h"
#include "battle/Laser.h"
#include "battle/parts/ItemField.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/WeaponCannon.h"
#include "objects/Effect.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace battle {

namespace {
const parts::ItemField DROID_DAMAGE("damage");
constexpr double LIFE_BASE = 500, LIFE_SPREAD = 200;
constexpr double START_SPREAD_X = 24, START_SPREAD_Y = 16;
constexpr double AIM_SHARE = 0.6;
constexpr double FLASH_SCALE = 0.5;
}  // namespace

std::shared_ptr<WeaponDroid> WeaponDroid::create() {
    auto droid = std::make_shared<WeaponDroid>();
    droid->construct();
    return droid;
}

void WeaponDroid::construct() {
    ShipDroid::construct();
    // The random share is cut to a whole number: a draw of 0.5 gives 500 + 100 = 600 ticks.
    removeTime = static_cast<int>(LIFE_BASE + LIFE_SPREAD * core::PlainRandom::next());
}

void WeaponDroid::_init() {
    ShipDroid::_init();
    if (auto anim = qor::resource::Resources::getImageArray("weapondroid.png")) getHelper()->animate(anim);
    definition = nullptr;
    // The first cannon in table order is taken, so reordering the item table can change the
    // drones' damage. With no table or no cannon the definition stays null.
    if (const auto& all = definitions::item::ItemDefinition::allDefinitions)
        for (const auto& item : *all)
            if (std::dynamic_pointer_cast<definitions::item::WeaponCannon>(item)) {
                definition = item;
                break;
            }
}

// Works in two passes over the capital ships: the first counts those of another side, the second
// walks to the one picked. Both passes must use the same side test, or the pick could miss its
// ship.
std::shared_ptr<qor::game::Entity> WeaponDroid::getTarget() {
    const auto scene = getScene();
    if (!scene) return nullptr;
    const auto& ships = scene->entities->every<CapitalShip>();
    int count = 0;
    ships->walk([&](const qor::game::Entity::Ptr& e) {
        if (static_cast<const CapitalShip&>(*e).side != side) ++count;
    });
    if (count == 0) return nullptr;
    int pick = qor::tools::Random::randInt(0, count - 1);
    std::shared_ptr<qor::game::Entity> found;
    ships->walk([&](const qor::game::Entity::Ptr& e) {
        if (static_cast<const CapitalShip&>(*e).side == side) return true;
        // Returning true continues the walk and false stops it. With three enemies and a pick of
        // 1, the first is skipped while pick falls to 0, and the second is taken.
        if (pick-- > 0) return true;
        found = e;
        return false;
    });
    return found;
}

std::shared_ptr<Laser> WeaponDroid::fireMunition() {
    if (!curTarget) return nullptr;
    auto laser = Laser::create();
    // Without a cannon in the item table the drone's lasers carry no damage.
    laser->damage = DROID_DAMAGE.readInt(definition.get());
    laser->endX = laser->endY = 0;
    // The laser starts up to 12 units to the side of the drone and up to 8 above or below it.
    laser->setX(getX() + (core::PlainRandom::next() - 0.5) * START_SPREAD_X);
    laser->setY(getY() + (core::PlainRandom::next() - 0.5) * START_SPREAD_Y);
    // Must follow the random shift, so that the recorded origin matches where the laser really
    // starts.
    laser->initialX = laser->getX();
    laser->initialY = laser->getY();
    laser->side = side;
    laser->depth = depth;
    core::setField(*laser, "muzzleScale", core::Dynamic(MUZZLE_SCALE));
    laser->definition = definition;
    laser->parentShip = parentShip;
    laser->target = std::dynamic_pointer_cast<objects::Actor>(curTarget);
    laser->anim = qor::resource::Resources::getImageArray("laser.png");
    // The aim point stays within 30 percent of the target's width and height from its position:
    // for a width of 200, at most 60 to either side.
    laser->endX = curTarget->getX() + (core::PlainRandom::next() - 0.5) * AIM_SHARE * curTarget->getWidth();
    laser->endY = curTarget->getY() + (core::PlainRandom::next() - 0.5) * AIM_SHARE * curTarget->getHeight();
    return laser;
}

void WeaponDroid::_update() {
    if (!curTarget) curTarget = getTarget();
    // curTarget is an owning pointer, so a removed ship's flag can still be read here. If no enemy
    // is left the target becomes null, and the search is repeated on the next update.
    if (curTarget && curTarget->_removed) curTarget = getTarget();
    ShipDroid::_update();
    if (internalTicks % FIRE_PERIOD == 0) fireMunition();
    // The drone goes in a small flash at its own position and depth once its ticks exceed the
    // drawn lifetime.
    if (internalTicks > removeTime) {
        objects::Effect::createFlash(getX(), getY(), FLASH_SCALE, depth);
        remove();
    }
}

CORE_FIELDS(WeaponDroid, removeTime, definition, curTarget)

}  // namespace battle
