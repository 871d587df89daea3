/*
 * Plays out a ship's death over many ticks, then takes it out of the battle. startDying() draws
 * dyingLength; updateDying() counts up to it, setting off explosions and rings, and past it calls
 * finishDying(). That sets off the fuel tank, hands out experience and crates and ends in
 * destroy(), which throws the last rings, sends out the escape pod and removes the ship. The
 * destroyed flag keeps this end from running twice.
 */
#include "battle/Ship.h"

// The ship's dying and destruction (the rest of the class is in Ship.cpp and ShipDamage.cpp):
// the timed explosions, the last flash, the fuel tank's blast, the rings and shrapnel, and
// the escape pod.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "battle/Emp.h"
#include "battle/EscapePod.h"
#include "battle/ShipCritical.h"
#include "battle/Shrapnel.h"
#include "core/PlainRandom.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/ship/ShipDefinitionExplode.h"
#include "definitions/ship/ShipDefinitionLoot.h"
#include "objects/Effect.h"
#include "objects/ExperienceCounter.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Point.h"

namespace battle {

namespace {
using qor::resource::Resources;
constexpr int SMALL_EXPLOSION_PERIOD = 5, BIG_EXPLOSION_PERIOD = 33, SMOKE_RING_PERIOD = 55;
constexpr double DYING_SPREAD = 0.7;
constexpr int RING_SPEED = 4, FUEL_RING_SPEED = 3, DYING_EXPLOSION_SPEED = 3;
constexpr double FLASH_WIDTH = 40, FUEL_FLASH_SCALE = 3;
constexpr double FUEL_TANK_REACH = 400, FUEL_FLASH_OFFSET = 60;
constexpr int FLARE_DELAY = 5;
constexpr double SHIP_NEAR_PLANE = 0.9;
constexpr int SHRAPNEL_PER_RING = 6;
constexpr double SMOKE_SPREAD = 20;
}  // namespace

// ---- Dying and destruction -------------------------------------------------------------

void Ship::updateDying() {
    dyingTicks += 1;
    const double w = getWidth(), h = getHeight();
    // These go on past dyingLength for as long as this is called. The 0.7 keeps them within 35% of
    // the drawn size from the position: at most 70 units sideways for a hull 200 wide at scale 1.
    if (dyingTicks % SMALL_EXPLOSION_PERIOD == 0) {
        const double x = position->x + (core::PlainRandom::next() - 0.5) * w * scaleX * DYING_SPREAD;
        const double y = position->y + (core::PlainRandom::next() - 0.5) * h * scaleY * DYING_SPREAD;
        objects::Effect::createSmallExplosion(x, y, DYING_EXPLOSION_SPEED, depth);
    }
    if (dyingTicks <= dyingLength) {
        // With a dyingLength of 120 the big rings come at ticks 1, 33, 66 and 99, and tick 121
        // finishes the ship. Smoke at 55 starts from the ring of tick 33, smoke at 110 from that
        // of tick 99; a length of 50 gives no smoke.
        if (dyingTicks == 1 || dyingTicks % BIG_EXPLOSION_PERIOD == 0) lastBigExplosion = explodeBig();
        if (dyingTicks % SMOKE_RING_PERIOD == 0 && lastBigExplosion) explodeSmall(*lastBigExplosion);
    } else if (!destroyed) {
        finishDying();
    }
}

void Ship::finishDying() {
    // The last flash covers the whole hull and stands in front of everything, whatever the depth.
    flashAt(position->x, position->y, getWidth() / FLASH_WIDTH, 1.0);
    fuelTankExplode();
    if (!inDemonstration()) {
        if (side == 1 && definition) showExperience(static_cast<int>(std::trunc(definition->untransformedHealth)));
        // This flag merely permits gold: dropLootCrate() still draws for each crate, with a chance
        // of one half.
        const bool gold = definition && definition->getClass().isA(definitions::ship::ShipDefinitionLoot::staticClass());
        for (int i = 0; i < DEATH_CRATES; ++i) dropLootCrate(gold);
    }
    // Must come last, since it ends in remove() and the steps above work from the ship's position,
    // depth and scene.
    destroy();
}

std::shared_ptr<Emp> Ship::createRing(double x, double y, int speed,
                                      const std::shared_ptr<std::vector<ImagePtr>>& ringFrames) {
    // A shock wave that only shows: it hurts no craft or mine.
    auto ring = Emp::create();
    ring->inert = true;
    ring->speed = speed;
    ring->frames = ringFrames;
    ring->position->setValues(x, y);
    ring->setLayerByName(layer.lock() ? layer.lock()->name : hullLayer());
    return ring;
}

void Ship::attachSpark(double x, double y) {
    const auto spark = objects::Effect::createShipDamage(x, y, depth);
    // The spark is made in scene coordinates but follows the ship by an offset: a spark at x 530
    // on a ship at 500 gets 30.
    addChild(spark, spark->position->x - position->x, spark->position->y - position->y);
    spark->setLayerByName(hullLayer(), true);
    spark->childOffsetUseHandle = true;
}

void Ship::flashAt(double x, double y, double scale, double flashDepth) {
    objects::Effect::createFlash(x, y, scale, flashDepth);
}

void Ship::showExperience(int points) {
    const auto counter = objects::ExperienceCounter::create(points);
    counter->position->setValues(position->x, position->y);
}

void Ship::throwShrapnel(double x, double y, int pieces) {
    const std::string l = layer.lock() ? layer.lock()->name : hullLayer();
    for (int i = 0; i < pieces; ++i) Shrapnel::create(qor::tools::Point(x, y), l);
}

std::shared_ptr<qor::tools::Point> Ship::explodeBig() {
    if (destroyed) return nullptr;
    const auto image = getImage();
    const double w = image ? image->getWidth() : 0, h = image ? image->getHeight() : 0;
    // The draw runs from -1 to 1, so a picture 400 by 200 puts the ring within 40 units sideways
    // and 6 up or down. Without a picture it sits exactly on the ship. The centre is returned for
    // explodeSmall() to start from.
    const double x = position->x + (2 * core::PlainRandom::next() - 1) * w * 0.1;
    const double y = position->y + (2 * core::PlainRandom::next() - 1) * h * 0.03;
    const auto ring = createRing(x, y, RING_SPEED, empAnim);
    return std::make_shared<qor::tools::Point>(ring->position->x, ring->position->y);
}

void Ship::explodeSmall(const qor::tools::Point& at) {
    const double x = at.x + (2 * core::PlainRandom::next() - 1) * SMOKE_SPREAD;
    const double y = at.y + (2 * core::PlainRandom::next() - 1) * SMOKE_SPREAD;
    createRing(x, y, RING_SPEED, Resources::getImageArray("smoke.png"));
    throwShrapnel(at.x, at.y, 1);
}

void Ship::fuelTankExplode() {
    if (!definition || !definition->getClass().isA(definitions::ship::ShipDefinitionExplode::staticClass())) return;
    const double x = position->x, y = position->y;
    createRing(x, y, FUEL_RING_SPEED, Resources::getImageArray("redemp.png"));
    for (const double fx : {-FUEL_FLASH_OFFSET, FUEL_FLASH_OFFSET})
        for (const double fy : {-FUEL_FLASH_OFFSET, FUEL_FLASH_OFFSET})
            flashAt(x + fx, y + fy, FUEL_FLASH_SCALE, depth);
    const auto s = getScene();
    if (!s) return;
    const auto ships = *s->entities->every<CapitalShip>();  // a blast may destroy one
    for (const auto& e : ships) {
        auto other = std::static_pointer_cast<CapitalShip>(e);
        // The copied list can still hold a ship removed earlier in this loop, hence the _removed
        // test. The blast hurts the ship's own side alone.
        if (other.get() == this || other->_removed || other->side != side) continue;
        // damaged() triples this amount before its other rules: a ship of side 1 with 1000 total
        // health is passed 250 and faces 750 before armour and boosts, or 75 in a quest battle
        // that allows fleeing. Shields and deflection can still block it.
        if (getHelper()->distanceTo(*other) < FUEL_TANK_REACH) other->damage(std::trunc(other->totalHealth / 4));
    }
}

void Ship::destroy() {
    if (destroyed) return;
    // Spots that already went off return at once from explode(), so just the unspent ones blow
    // here.
    for (const auto& spot : criticalParts) spot->explode();
    const bool far = depth < SHIP_NEAR_PLANE;
    auto flare = qor::game::Entity::create();
    flare->position->setValues(position->x, position->y);
    flare->setLayerByName(far ? "BeforePlayer" : "AfterPlayer");
    if (const auto f = Resources::getImageArray("death-flare.png")) flare->getHelper()->animateOnce(f, FLARE_DELAY, true);
    auto flash = qor::game::Entity::create();
    flash->position->setValues(position->x, position->y);
    flash->setLayerByName(far ? "BeforePlayer" : "GUI");
    if (const auto f = Resources::getImageArray("death-flash.png")) flash->getHelper()->animateOnce(f, FLARE_DELAY, true);
    if (!isSmall()) flash->scaleX = flash->scaleY = 3;
    flash->additive = true;
    const int rings = definition ? ringCountFor(*definition) : 3;
    const auto image = getImage();
    const double w = image ? image->getWidth() : 0, h = image ? image->getHeight() : 0;
    for (int i = 0; i < rings; ++i) {
        const double x = position->x + (2 * core::PlainRandom::next() - 1) * w * 0.3;
        const double y = position->y + (2 * core::PlainRandom::next() - 1) * h * 0.15;
        const auto ring = createRing(x, y, RING_SPEED, core::PlainRandom::next() < 0.5 ? Resources::getImageArray("smoke.png") : empAnim);
        // The sign is drawn first, then a size of 0.5 to 1.5. scaleX copies both, so -0.7 mirrors
        // the ring on both axes, which amounts to a half turn without distortion.
        ring->scaleY = core::PlainRandom::next() < 0.5 ? 1 : -1;
        ring->scaleY *= core::PlainRandom::next() + 0.5;
        ring->scaleX = ring->scaleY;
        throwShrapnel(ring->position->x, ring->position->y, SHRAPNEL_PER_RING);
    }
    qor::audio::GameSound::playSound("capital-explosion.mp3");
    // From here damaged() and explodeBig() return early for this ship.
    destroyed = true;
    launchEscapePod();
    remove();
}

void Ship::launchEscapePod() {
    const auto battle = Battleground::of(*this);
    // Just the battle's two main ships leave a pod; other ships, and those of an escape
    // definition, go without.
    if (!battle || (battle->enemyShip.get() != this && battle->playerShip.get() != this)) return;
    if (definition && definition->getClass().isA(definitions::ship::ShipDefinitionEscape::staticClass())) return;
    auto pod = EscapePod::create();
    pod->side = side;
    pod->depth = depth;
    pod->position->setValues(position->x, position->y);
}

}  // namespace battle
