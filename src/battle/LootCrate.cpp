/*
 * Lets a crate drift until the pointer comes near, then draws it into the collecting ship. The
 * weak target links the steps: collect sets it, and from then on each update calls pullIn. The
 * pointer is checked before the pull, so a crate starts moving on the very tick it is collected.
 */
#include "battle/LootCrate.h"

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "definitions/ship/ShipDefinition.h"
#include "objects/TextNotifier.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Random.h"

namespace battle {

std::shared_ptr<LootCrate> LootCrate::create() {
    auto crate = std::make_shared<LootCrate>();
    crate->construct();
    return crate;
}

void LootCrate::construct() {
    objects::Actor::construct();
    // Settled here because _init picks the picture by it.
    gold = core::PlainRandom::next() < GOLD_CHANCE;
}

void LootCrate::_init() {
    const auto frames = qor::resource::Resources::getImageArray(gold ? "cratesdroppedgold.png" : "cratesdropped.png");
    if (frames) getHelper()->animate(frames, qor::tools::Random::randInt(3, 5));
}

// The ramp is a double, so early ticks give fractions: 1 tick gives 0.02, 50 give 1, and from 200
// on the speed stays at 4.
double LootCrate::pullSpeed(int ticks) { return qor::tools::Interpolation::lockValue(ticks / PULL_RAMP, 0, MAX_PULL); }

void LootCrate::_update() {
    objects::Actor::_update();
    pointerCollect();
    if (const auto collector = target.lock()) pullIn(collector);
    // pullIn may just have removed the crate on arrival.
    if (_removed) return;
    // A crate left far behind the view is lost; a scene without a camera leaves it be.
    const auto scene = getScene();
    const auto* camera = scene && scene->view ? scene->view->camera.get() : nullptr;
    if (camera && position->x < camera->x - LOST_BEHIND) remove();
}

void LootCrate::pointerCollect() {
    const auto battle = Battleground::of(*this);
    if (!battle || battle->gameOver() || !battle->playerShip) return;
    const auto helper = getHelper();
    const double mx = helper->getLocalMouseX(), my = helper->getLocalMouseY();
    if (getHelper()->distanceToPoint(mx, my) < POINTER_REACH) collect(battle->playerShip);
}

void LootCrate::pullIn(const std::shared_ptr<Ship>& collector) {
    targetTicks += 1;
    getHelper()->moveTowards(collector->position->x, collector->position->y, pullSpeed(targetTicks));
    dx *= DRIFT_DECAY;
    dy *= DRIFT_DECAY;
    if (getHelper()->distanceTo(*collector) < ARRIVED) {
        remove();
        return;
    }
    // One glow per crate: later pulls stop here. A crate that arrives on its first pull has
    // already returned above and gets none.
    if (glow) return;
    glow = qor::game::Entity::create();
    if (const auto frames = qor::resource::Resources::getImageArray("lootcrateglow.png")) glow->getHelper()->animate(frames);
    const auto own = layer.lock();
    if (own) glow->setLayerByName(own->name);
    addChild(glow, 0, 0);
    glow->additive = true;
    if (own) setLayerByName(own->name, true);
}

void LootCrate::collect(const std::shared_ptr<Ship>& collector) {
    // A living target marks the crate as taken, which keeps the pointer check, run every tick,
    // from counting it again.
    if (target.lock() || !collector) return;
    target = collector;
    objects::TextNotifier::create("+Loot", position->x, position->y, 16777215u);
    const auto battle = Battleground::of(*collector);
    // Without a battle the crate is still pulled in, but nothing is counted.
    if (!battle) return;
    if (gold) battle->goldLootCollected += 1;
    else battle->lootCollected += 1;
}

CORE_FIELDS(LootCrate, target, glow, source, gold, targetTicks)

}  // namespace battle
