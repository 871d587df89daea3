/*
 * Plays out the end of one or more ships. construct hangs a picture of each wreck on the explosion
 * as a child and may take goods from the player; _update then sets off a puff on a random wreck
 * whenever its timer runs out, and each puff may send loot drifting to one of the given
 * destinations. The first puff after the smoke time is over ends in a burst on every wreck and
 * removes the explosion.
 */
#include "galaxy/ShipExplosion.h"

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "galaxy/LootDestination.h"
#include "galaxy/NpcShipLoot.h"
#include "objects/Effect.h"
#include "qor/game/Scene.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::game::Entity;
using qor::tools::Random;

namespace {
// Takes the thing at a random index out of the list.
template <class T> std::shared_ptr<T> takeAny(std::vector<std::shared_ptr<T>>& list) {
    // The list must not be empty. It is the owner's own list, so the thing leaves the owner here.
    const auto at = list.begin() + Random::randInt2(static_cast<int>(list.size()));
    auto thing = *at;
    list.erase(at);
    return thing;
}
}  // namespace

std::shared_ptr<ShipExplosion> ShipExplosion::create(const Texts& images, const Points& positions,
                                                     const Destinations& destinations, bool loot) {
    auto explosion = std::make_shared<ShipExplosion>();
    explosion->construct(images, positions, destinations, loot);
    return explosion;
}

void ShipExplosion::construct(const Texts& images, const Points& positions, const Destinations& destinations,
                              bool withLoot) {
    GalaxyEntity::construct();
    // Images and positions pair up by index and the shorter list decides: three images with two
    // positions make two wrecks, and a missing list makes none.
    const std::size_t wrecks = images && positions ? std::min(images->size(), positions->size()) : 0;
    for (std::size_t i = 0; i < wrecks; ++i) {
        auto wreck = Entity::create();
        wreck->setLayerByName("AfterPlayer");
        wreck->setImage(qor::resource::Resources::getImage((*images)[i]));
        if (const auto& at = (*positions)[i]) {
            wreck->position->x = at->x;
            wreck->position->y = at->y;
        }
        addChild(wreck);
    }
    explosion_timer = PUFF_TICKS + Random::randInt2(PUFF_SPREAD);
    // The list is shared with the caller, not copied, so dropLoot shortens the caller's list too.
    loot_destinations = destinations;
    if (withLoot) takeFromPlayer();
    expiry = SMOKE_TICKS;
}

// The goods leave the player at once, not when they drop. Without a world or a player the loot
// list stays empty.
void ShipExplosion::takeFromPlayer() {
    loot = std::make_shared<std::vector<Thing>>();
    const auto& world = base::WorldData::_singleton;
    const auto player = world ? world->player : nullptr;
    if (!player) return;
    const int picks = 1 + Random::randInt2(MAX_TAKEN);
    for (int i = 0; i < picks; ++i) {
        // A low draw falls through to commodities when there are no items, but a high draw never
        // turns to items, so a pick can come back with nothing.
        if (core::PlainRandom::next() < 0.5 && !player->items.empty()) loot->push_back(takeAny(player->items));
        else if (!player->commodities.empty()) loot->push_back(takeAny(player->commodities));
    }
}

void ShipExplosion::_update() {
    const auto scene = getScene();
    if (scene && !scene->guiLayerOK(0)) return;
    explosion_timer -= 1;
    expiry -= 1;
    // Testing for exactly zero lets the puff and the burst happen once per countdown; after burst
    // the timer is not set again and only runs further below zero.
    if (explosion_timer != 0) return;
    std::shared_ptr<Entity> wreck;
    if (children && children->size() > 0)
        wreck = (*children)[static_cast<std::size_t>(Random::randInt2(static_cast<int>(children->size())))];
    const auto smoke = createExplosion("smokesmall.png", wreck);
    dropLoot(*smoke->position);
    // expiry is looked at only when a puff is due, so the burst can come late: with 5 ticks left
    // and a new wait of 20, it comes 15 ticks after expiry passes zero.
    if (expiry > 0) explosion_timer = PUFF_TICKS + Random::randInt2(PUFF_SPREAD);
    else burst();
}

void ShipExplosion::burst() {
    if (children) {
        const auto wrecks = children;
        wrecks->walk([this](const Entity::Ptr& wreck) {
            createExplosion("shipDeath.png", wreck);
            objects::Effect::createFlash(wreck->position->x, wreck->position->y, MAP_FLASH_SCALE);
        });
    }
    remove();
}

// Never returns null: without a wreck the caller gets a bare entity with no animation, whose
// position _update can still read. On a wreck 40 wide, a draw of 0.75 puts the puff 0.5 * 40 / 2 =
// 10 to the right of its position.
std::shared_ptr<Entity> ShipExplosion::createExplosion(const std::string& image, const std::shared_ptr<Entity>& on) {
    auto puff = Entity::create();
    if (!on) return puff;
    puff->position->x = on->position->x + (2 * core::PlainRandom::next() - 1) * on->getWidth() / 2;
    puff->position->y = (2 * core::PlainRandom::next() - 1) * on->getHeight() / 2 + on->position->y;
    puff->getHelper()->animateOnce(qor::resource::Resources::getImageArray(image), 3, true);
    puff->setLayerByName("AfterPlayer");
    return puff;
}

// Each drop uses up one destination, so the list's length caps the number of drops. A failed
// chance roll uses up nothing. Once the goods run out, or when none were taken, the loot is
// created with an empty Thing.
void ShipExplosion::dropLoot(const qor::tools::Point& at) {
    if (!loot_destinations || loot_destinations->empty()) return;
    if (core::PlainRandom::next() > DROP_CHANCE) return;
    const auto destination = loot_destinations->back();
    loot_destinations->pop_back();
    Thing thing;
    if (loot && !loot->empty()) {
        thing = loot->back();
        loot->pop_back();
    }
    NpcShipLoot::create(thing)->setPositionDestination(at, destination);
}

void ShipExplosion::cleanUp() {
    GalaxyEntity::cleanUp();
    loot_destinations = nullptr;
    loot = nullptr;
}

CORE_FIELDS(ShipExplosion, loot_destinations, explosion_timer, loot, expiry)

}  // namespace galaxy
