/*
 * Carries one fight from pairing to wreck. construct freezes the fighters and measures the area
 * they cover, _update counts the fight down while it puffs smoke and gathers loot places, and end
 * picks the survivor. The list of loot places links the steps: the battle fills it, then hands it
 * to the ShipExplosion that takes the loser's place. A battle built without both fighters removes
 * itself on its first update.
 */
#include "galaxy/ShipBattle.h"

#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/LootDestination.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/ShipExplosion.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityBounds.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Point.h"

namespace galaxy {

using qor::tools::Point;

std::shared_ptr<ShipBattle> ShipBattle::create(const Fighter& a, const Fighter& b) {
    auto battle = std::make_shared<ShipBattle>();
    battle->construct(a, b);
    return battle;
}

void ShipBattle::construct(const Fighter& a, const Fighter& b) {
    Entity::construct();
    frames = qor::resource::Resources::getImageArray("shipbattle_large.png");
    getHelper()->pingPongAnimate(frames);
    setLayerByName("Particles");
    // A draw of 0.5 gives 60 * 0.5 + 30 = 60 counted ticks before the first puff.
    nextExplosion = static_cast<int>(FIRST_PUFF_SPREAD * core::PlainRandom::next() + FIRST_PUFF_LOW);
    ship_a = a;
    ship_b = b;
    loot_destinations = std::make_shared<std::vector<std::shared_ptr<LootDestination>>>();
    expiry = FIGHT_TICKS;
    // Leaving here keeps both extents null; _update removes such a battle before puff could read
    // them.
    if (!a || !b) return;
    position->x = (b->position->x - a->position->x) / 2 + a->position->x;
    position->y = (b->position->y - a->position->y) / 2 + a->position->y;
    const auto boundsA = qor::game::EntityBounds::create(a), boundsB = qor::game::EntityBounds::create(b);
    const auto ends = Point::greatestPair({boundsA->topLeft, boundsA->bottomRight, boundsB->topLeft, boundsB->bottomRight});
    // Fighters drawn as points on the same spot have no two corners apart: the area is that spot.
    const bool apart = ends.size() == 2 && ends[0] && ends[1];
    extent_a = apart ? Point::create(ends[0]->x, ends[0]->y) : Point::create(position->x, position->y);
    extent_b = apart ? Point::create(ends[1]->x, ends[1]->y) : Point::create(position->x, position->y);
    setupShip(a);
    setupShip(b);
    rotation = a->getHelper()->angleTo(*b);
}

// end clears the two flags for the winner alone. The body's alpha matters beyond its look: _update
// derives the sign's alpha from it and lets smoke rise only while at least one fighter is fully
// shown.
void ShipBattle::setupShip(const Fighter& ship) {
    ship->in_battle = true;
    ship->stationary = true;
    if (!ship->shipBody && !ship->getOverlayImage().empty()) ship->createShipBody();
    if (ship->shipBody) ship->shipBody->setAlpha(1);
}

double ShipBattle::shownAlpha(const NpcShipIcon& ship) { return ship.shipBody ? ship.shipBody->alpha : ship.alpha; }

void ShipBattle::_update() {
    if (!ship_a || !ship_b) {
        remove();
        return;
    }
    // Set before the panel check, so the sign keeps following its ships' alpha while the counts
    // stand still; 1 and 0.5 give 0.75.
    setAlpha((shownAlpha(*ship_a) + shownAlpha(*ship_b)) / 2);
    const auto* scene = liveScene();
    if (scene && !scene->guiLayerOK(0)) return;
    if (internalTicks % LOOT_SEARCH_TICKS == 0) createLootDestination();
    // The count must fall below zero, so a drawn 15 means smoke on the 16th counted tick. The wait
    // is drawn anew even when both fighters are faded and no smoke appears.
    if (--nextExplosion < 0) {
        nextExplosion = static_cast<int>(PUFF_SPREAD * core::PlainRandom::next());
        if (shownAlpha(*ship_a) >= 1 || shownAlpha(*ship_b) >= 1) puff();
    }
    if (--expiry == 0) end();
}

void ShipBattle::puff() {
    auto smoke = Entity::create();
    const double along = core::PlainRandom::next();
    smoke->position->x = extent_a->x + (extent_b->x - extent_a->x) * along;
    smoke->position->y = extent_a->y + (extent_b->y - extent_a->y) * along;
    smoke->position->x += (2 * core::PlainRandom::next() - 1) * PUFF_SCATTER;
    smoke->position->y += (2 * core::PlainRandom::next() - 1) * PUFF_SCATTER;
    smoke->getHelper()->animateOnce(qor::resource::Resources::getImageArray("smokesmall.png"), 3, true);
    smoke->setLayerByName("AfterPlayer");
}

// Both fighters and the loot list are read after remove(), so this depends on cleanUp, which
// clears them, not having run by then.
void ShipBattle::end() {
    remove();
    const bool first = core::PlainRandom::next() < 0.5;
    const Fighter winner = first ? ship_a : ship_b;
    const Fighter loser = first ? ship_b : ship_a;
    winner->in_battle = false;
    winner->stationary = false;
    // Each ship listed for the winner's character is hurt with its own draw: 0.8 leaves 0.75 * 0.8
    // = 0.6 of its health.
    if (winner->character)
        for (const auto& ship : winner->character->ships)
            if (ship) ship->health *= WINNER_DAMAGE * core::PlainRandom::next();
    loser->remove();
    auto images = std::make_shared<std::vector<std::string>>(1, loser->getOverlayImage());
    auto places = std::make_shared<std::vector<std::shared_ptr<Point>>>(
        1, Point::create(loser->position->x, loser->position->y));
    ShipExplosion::create(images, places, loot_destinations);
}

// Adds one result per call, even when no lane was offered. The explosion takes from the back, so
// the latest finds are used first.
void ShipBattle::createLootDestination() {
    LootDestination::Search search(*position, LANE_FROM, LANE_TO);
    if (const auto scene = getScene())
        for (const auto& e : *scene->entities->every<TradeLane>()) search.offer(std::static_pointer_cast<TradeLane>(e));
    loot_destinations->push_back(search.result());
}

void ShipBattle::cleanUp() {
    Entity::cleanUp();
    ship_a = ship_b = nullptr;
    loot_destinations = nullptr;
}

CORE_FIELDS(ShipBattle, ship_a, ship_b, nextExplosion, frames, extent_a, extent_b, expiry, loot_destinations)

}  // namespace galaxy
