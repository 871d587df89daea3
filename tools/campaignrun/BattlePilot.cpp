#include "BattlePilot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "Outfitter.h"
#include "battle/Ship.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "qor/Key.h"
#include "scenes/BattleScene.h"

namespace campaign {

namespace {

constexpr int LOOK_TICKS = 15;  // how long a hold lasts before the captain looks again

double share(const battle::Ship& s) {
    return s.definition && s.definition->totalHealth > 0 ? s.definition->health / s.definition->totalHealth : 0;
}

}  // namespace

void BattlePilot::begin() {
    battle_ = Screen::scene();
    picked_ = 0;
    fledAt_ = -1;
    hulls_ = -1;
    hullsSince_ = deck_.tick;
    seen_.clear();
    fireAt_ = -1;
    ++deck_.battlesBegun;
    if (deck_.journal) deck_.journal->battleBegun(deck_.tick);
    std::string fleet;
    for (const auto& s : Screen::all<battle::Ship>())
        if (s->definition)
            fleet += std::string(s->side == 0 ? " [own " : " [") + s->definition->name + " " +
                     std::to_string(static_cast<int>(s->definition->health)) + "]";
    if (deck_.journal) deck_.journal->note(deck_.tick, std::string(deck_.sitsOut() ? "battle, sat out:" : "battle:") + fleet);
}

std::shared_ptr<battle::Ship> BattlePilot::ownShip() const {
    for (const auto& s : Screen::all<battle::Ship>())
        if (s->side == 0 && !s->destroyed) return s;
    return nullptr;
}

std::shared_ptr<battle::Ship> BattlePilot::weakestEnemy() const {
    std::shared_ptr<battle::Ship> best;
    for (const auto& s : Screen::all<battle::Ship>()) {
        if (s->side != 1 || s->destroyed || s->dying || s->leaving || !s->definition) continue;
        if (!best || s->definition->health < best->definition->health) best = s;
    }
    return best;
}

bool BattlePilot::pickWeapons() {
    const auto scene = std::dynamic_pointer_cast<scenes::BattleScene>(Screen::scene());
    if (!scene || !scene->playerUserInterface) return false;
    for (const auto& icon : scene->playerUserInterface->abilityIcons) {
        if (!icon || !icon->activateable || icon->activated || !icon->definition || icon->number > 8) continue;
        if (picked_ > 12) return false;  // a bay that will not stay picked is left alone
        ++picked_;
        const int t = deck_.tick;
        deck_.hands.release(t, 0, 0);
        deck_.hands.key(t, qor::Key::SHIFT, 6);
        deck_.hands.key(t + 2, '1' + icon->number, 2);
        deck_.hands.pause(t, 8);
        deck_.log("pick weapon " + std::to_string(icon->number + 1));
        return true;
    }
    return false;
}

bool BattlePilot::flee() {
    const auto scene = std::dynamic_pointer_cast<scenes::BattleScene>(Screen::scene());
    if ((fledAt_ >= 0 && deck_.tick - fledAt_ < FLEE_RETRY) || !scene || !scene->playerUserInterface) return false;
    for (const auto& icon : scene->playerUserInterface->abilityIcons)
        if (icon && icon->name == "Flee")
            if (const auto t = Screen::aim(icon)) {
                fledAt_ = deck_.tick;
                deck_.hands.release(deck_.tick, t->x, t->y);
                deck_.click(*t, 30);
                deck_.log("flee");
                return true;
            }
    return false;
}

// A fight not worth going on with: the enemy's hulls far above the ship's, no hull changed
// for long, or the ship without weapons enough to fight it.
bool BattlePilot::hopeless() {
    double own = 0, enemies = 0;
    for (const auto& s : Screen::all<battle::Ship>())
        if (s->definition && !s->destroyed) (s->side == 0 ? own : enemies) += s->definition->health;
    if (own + enemies != hulls_) {
        hulls_ = own + enemies;
        hullsSince_ = deck_.tick;
    }
    return enemies > own * HOPELESS_ODDS || deck_.tick - hullsSince_ > STALEMATE_TICKS || !Outfitter::armed();
}

// Nothing picked, nothing held, no flight: the captain waits for the battle to end.
bool BattlePilot::sitOut() {
    if (const auto own = ownShip(); own && deck_.trace)
        deck_.log("sat out, hull " + std::to_string(static_cast<int>(own->health)));
    deck_.hands.release(deck_.tick, 0, 0);
    deck_.hands.pause(deck_.tick, LOOK_TICKS * 4);
    return true;
}

// What the newcomer sees now, kept for as long as he may still be acting on it.
void BattlePilot::look() {
    const auto own = ownShip();
    Sight sight{deck_.tick, {}};
    for (const auto& s : Screen::all<battle::Ship>()) {
        if (s->side != 1 || s->destroyed || s->dying || s->leaving || !s->definition) continue;
        const auto t = Screen::at(s);
        const double d = own ? std::hypot(s->position->x - own->position->x, s->position->y - own->position->y) : 0;
        sight.ships.push_back({t.x, t.y, d});
    }
    seen_.push_back(std::move(sight));
    while (!seen_.empty() && deck_.tick - seen_.front().tick > REACTION_MOST + LOOK_TICKS) seen_.pop_front();
}

// The newcomer acts late: once a picked weapon shows ready on the console he fires half a
// second to a second later, a short press where the nearest enemy stood half a second to a
// second before, whether it is still there or not. Until the battle has run that long he
// does nothing; then he picks his weapons.
bool BattlePilot::fightAsANewcomer() {
    look();
    auto reaction = [&] { return std::uniform_int_distribution<int>(REACTION_LEAST, REACTION_MOST)(deck_.dice); };
    const int lag = reaction();
    const Sight* then = nullptr;
    for (const auto& sight : seen_)
        if (deck_.tick - sight.tick >= lag) then = &sight;
    if (!then) {
        deck_.hands.pause(deck_.tick, LOOK_TICKS);
        return true;
    }
    if (pickWeapons()) return true;
    if (!weaponReady()) {
        fireAt_ = -1;
        deck_.hands.release(deck_.tick, 0, 0);
        deck_.hands.pause(deck_.tick, LOOK_TICKS);
        return true;
    }
    if (fireAt_ < 0) fireAt_ = deck_.tick + reaction();
    const Seen* nearest = nullptr;
    for (const auto& s : then->ships)
        if (!nearest || s.distance < nearest->distance) nearest = &s;
    if (deck_.tick < fireAt_ || !nearest) {
        deck_.hands.pause(deck_.tick, std::clamp(fireAt_ - deck_.tick, 1, LOOK_TICKS));
        return true;
    }
    fireAt_ = -1;
    deck_.log("fire at " + std::to_string(static_cast<int>(nearest->x)) + "," + std::to_string(static_cast<int>(nearest->y)) +
              " as seen " + std::to_string(deck_.tick - then->tick) + " ticks ago");
    deck_.hands.press(deck_.tick, nearest->x, nearest->y);
    deck_.hands.release(deck_.tick + FIRE_PRESS, nearest->x, nearest->y);
    deck_.hands.pause(deck_.tick, FIRE_PRESS + LOOK_TICKS);
    return true;
}

// A picked weapon bay whose icon shows it charged.
bool BattlePilot::weaponReady() const {
    const auto scene = std::dynamic_pointer_cast<scenes::BattleScene>(Screen::scene());
    if (!scene || !scene->playerUserInterface) return false;
    for (const auto& icon : scene->playerUserInterface->abilityIcons)
        if (icon && icon->activateable && icon->activated && icon->progress >= 1) return true;
    return false;
}

bool BattlePilot::act() {
    if (battle_.lock() != Screen::scene()) begin();
    if (!Screen::settled()) return false;
    if (deck_.sitsOut()) return sitOut();
    const auto own = ownShip();
    if (own && share(*own) < FLEE_BELOW && flee()) return true;
    if (hopeless() && flee()) return true;
    if (deck_.novice) return fightAsANewcomer();
    if (pickWeapons()) return true;
    const auto enemy = weakestEnemy();
    if (!enemy) {
        deck_.hands.release(deck_.tick, 0, 0);
        deck_.hands.pause(deck_.tick, 20);
        return false;
    }
    // The ship's own position is its centre as drawn: its picture's box is far larger.
    const auto t = std::optional<Screen::Target>(Screen::at(enemy));
    if (enemy != lastTarget_.lock()) {
        lastTarget_ = enemy;
        deck_.log("fire on " + (enemy->definition ? enemy->definition->name : std::string("?")) + " at " +
                  std::to_string(static_cast<int>(t->x)) + "," + std::to_string(static_cast<int>(t->y)));
    }
    deck_.hands.press(deck_.tick, t->x, t->y);
    deck_.hands.pause(deck_.tick, LOOK_TICKS);
    return true;
}

}  // namespace campaign
