#include "battle/Ship.h"

// The ship's damage (the rest of the class is in Ship.cpp and ShipDying.cpp): the hits it
// takes and the holes they cut into its hull picture, the crates an enemy sheds and the
// start of dying.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/Battleground.h"
#include "battle/LootCrate.h"
#include "battle/ShipShield.h"
#include "core/PlainRandom.h"
#include "definitions/ship/ShipDefinition.h"
#include "objects/TextNotifier.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Random.h"

namespace battle {

namespace {
using qor::resource::Resources;
constexpr double HIT_SCALE = 3, PLAYER_DAMAGE_DIVISOR = 5, QUEST_FLEE_DIVISOR = 10;
constexpr double BIG_HIT = 100, SHAKE_HIT = 5, SHAKE_CHANCE = 0.1, SHAKE_MAGNITUDE = 5;
constexpr int HIT_FLASH = 20;
constexpr double PLAYER_HOLE_DIVISOR = 10, LARGE_HOLE = 200, MEDIUM_HOLE = 50;
constexpr double EXISTING_DAMAGE_DRAWS = 50, EXISTING_HOLE_SIZE = 200;
constexpr double SPARK_SPACING = 33, SPARK_WIDTH = 25;
constexpr int SMALL_DYING_MIN = 50, SMALL_DYING_MAX = 100, DYING_MIN = 100, DYING_MAX = 150;
constexpr double CRATE_SPREAD = 0.6, CRATE_DRIFT = 1.4, GOLD_CHANCE = 0.5;

// The pixels of an erase mask's own frame. A sheet page lets its pixels go once it is a
// texture, and a frame's rectangle need not start at its page's corner: each mask is
// copied out of its page once, in the battle's set-up (or the first time it cuts a hull),
// and kept with its frame.
struct EraseCopy {
    std::weak_ptr<qor::flash::display::Image> frame;
    std::shared_ptr<platform::BitmapData> bitmap;  // copied in the set-up
    Ship::ImagePtr pixels;                         // made when it first cuts a hull
};

// The copy kept for a mask, made empty the first time the mask is asked for; the copies of
// masks gone since are dropped then.
EraseCopy& eraseCopyFor(const Ship::ImagePtr& mask) {
    static std::vector<EraseCopy> copies;
    for (auto& c : copies)
        if (c.frame.lock() == mask) return c;
    std::erase_if(copies, [](const EraseCopy& c) { return c.frame.expired(); });
    return copies.emplace_back(EraseCopy{mask, nullptr, nullptr});
}

// The mask's bitmap, copied out of its page the first time it is asked for.
const std::shared_ptr<platform::BitmapData>& eraseBitmap(EraseCopy& copy, qor::resource::SpriteSheet& sheet,
                                                         const qor::flash::display::Image& mask) {
    if (!copy.bitmap) copy.bitmap = sheet.copyFrame(mask);
    return copy.bitmap;
}

void copyEraseBitmap(const Ship::ImagePtr& mask) {
    if (const auto sheet = mask->spriteSheet.lock()) eraseBitmap(eraseCopyFor(mask), *sheet, *mask);
}

Ship::ImagePtr erasePixels(const Ship::ImagePtr& mask) {
    EraseCopy& copy = eraseCopyFor(mask);
    if (copy.pixels) return copy.pixels;
    const auto sheet = mask->spriteSheet.lock();
    if (!sheet) return mask->native ? mask : nullptr;
    // The picture is made here, at the first cut, and not in the set-up: a picture's making
    // draws from the battle's random sequence.
    auto pixels = qor::flash::display::Image::create();
    pixels->native = eraseBitmap(copy, *sheet, *mask);
    if (!pixels->native) return nullptr;
    copy.pixels = pixels;
    return pixels;
}

}  // namespace

// ---- Damage ----------------------------------------------------------------------------

void Ship::damaged(double amount, const std::shared_ptr<objects::Actor>& source) {
    const double sx = source ? source->position->x : position->x;
    const double sy = source ? source->position->y : position->y;
    double hit = amount * HIT_SCALE;
    if (invincible || destroyed || dying) return;
    hit = scaleForSide(hit);
    const auto battle = Battleground::of(*this);
    if (battle && battle->stopAllDamage) return;
    if (blockedByDeflectionOrShield()) return;
    drawDestroy(hit / 3, scaleX != 0 ? (sx - position->x) / scaleX : 0, scaleY != 0 ? (sy - position->y) / scaleY : 0);
    if (hit >= SHAKE_HIT || core::PlainRandom::next() < SHAKE_CHANCE) {
        doShake(SHAKE_MAGNITUDE);
        flashing = HIT_FLASH;
    }
    if (enemyIsFleeing()) return;
    hit = applyCriticalArmourAndBoost(hit);
    health -= hit;
    if (side == 1) shedCrate();
    if (hit > BIG_HIT) lastDamaged = internalTicks;
    applyFloors();
    if (health < 0) startDying();
}

double Ship::scaleForSide(double hit) {
    if (side == 0) return std::trunc(hit / PLAYER_DAMAGE_DIVISOR);
    const auto battle = Battleground::of(*this);
    if (side == 1 && battle && battle->questBattle && battle->allowFleeInQuest) return std::trunc(hit / QUEST_FLEE_DIVISOR);
    return hit;
}

bool Ship::blockedByDeflectionOrShield() {
    if (core::PlainRandom::next() < deflectionBoost()) {
        objects::TextNotifier::create("Deflected!", position->x, position->y);
        return true;
    }
    if (!shield) return false;
    if (internalTicks - lastNotifier > NOTIFIER_GAP) {
        objects::TextNotifier::create("Blocked by Shield!", position->x, position->y);
        lastNotifier = internalTicks;
    }
    return true;
}

double Ship::applyCriticalArmourAndBoost(double hit) {
    const auto attacker = enemy.lock();
    bool crit = core::PlainRandom::next() < (attacker ? attacker->criticalBoost() : 0) + BASE_CRITICAL_CHANCE;
    if (internalTicks - lastCriticalHit > CRITICAL_WINDOW) lastCriticalHit = internalTicks;
    else crit = false;
    if (crit) hit = std::trunc(2 * hit + totalHealth / 10);
    hit = std::trunc(hit / armorMultiplier());
    hit = std::trunc((attacker ? attacker->damageBoost() : 1) * hit);
    if (crit) objects::TextNotifier::create("Critical Hit!", position->x, position->y, 0xFF0000u);
    return hit;
}

void Ship::shedCrate() {
    if (totalHealth <= 0 || !(health / totalHealth < lootDroppingTarget)) return;
    lootDroppingTarget -= (core::PlainRandom::next() + 1) * lootDroppingSpeed;
    dropLootCrate(false);
}

void Ship::applyFloors() {
    if (totalHealth <= 0) return;
    const double ratio = health / totalHealth;
    if (fleeHealth != 0 && fleeHealth / 100.0 > ratio) {
        health = fleeHealth / 100.0 * totalHealth;
        fleeing = true;
    }
    if (endHealth != 0 && endHealth / 100.0 > ratio) {
        health = endHealth / 100.0 * totalHealth;
        if (const auto battle = Battleground::of(*this)) battle->ending = true;
    }
}

void Ship::startDying() {
    dying = true;
    dyingLength = isSmall() ? qor::tools::Random::randInt(SMALL_DYING_MIN, SMALL_DYING_MAX)
                            : qor::tools::Random::randInt(DYING_MIN, DYING_MAX);
}

void Ship::damage(double amount) { damaged(amount, self<objects::Actor>()); }

void Ship::heal(int amount) {
    if (health <= 0 || invincible) return;
    health = std::min(health + amount, totalHealth);
}

void Ship::createShield() {
    hasHadShield = true;
    shield = ShipShield::create();
    shield->setup(self<Ship>());
}

void Ship::dropLootCrate(bool mayBeGold, double dropDx, double dropDy) {
    if (inDemonstration()) return;
    auto crate = LootCrate::create();
    const double rx = core::PlainRandom::next() - 0.5;
    const double ry = core::PlainRandom::next() - 0.5;
    crate->source = definition;
    crate->position->x = position->x + rx * CRATE_SPREAD * getWidth();
    crate->position->y = position->y + ry * CRATE_SPREAD * getHeight();
    if (dropDx < -100) {
        crate->dx = rx * CRATE_DRIFT;
        crate->dy = ry * CRATE_DRIFT;
    } else {
        crate->dx = dropDx;
        crate->dy = dropDy;
    }
    crate->dx += position->x - lastX;
    crate->dy += position->y - lastY;
    crate->side = side;
    crate->depth = depth;
    if (mayBeGold && core::PlainRandom::next() < GOLD_CHANCE) crate->gold = true;
}

// ---- Damage picture --------------------------------------------------------------------

std::string Ship::eraseMaskFor(double size) {
    if (size >= LARGE_HOLE) return "erase0002.png";
    if (size >= MEDIUM_HOLE) return "erase0001.png";
    return "erase0000.png";
}

void Ship::copyEraseMasks() {
    for (const double size : {0.0, MEDIUM_HOLE, LARGE_HOLE})
        if (const auto mask = Resources::getImage(eraseMaskFor(size))) copyEraseBitmap(mask);
}

void Ship::drawDestroy(double size, double x, double y) {
    if (side == 0) size /= PLAYER_HOLE_DIVISOR;
    if (size == 0) return;
    const auto mask = Resources::getImage(eraseMaskFor(size));
    const auto target = getImage();
    if (!mask || !target) return;
    if (target == intactHull.lock()) {
        qor::tools::ImageManager::ownPixels(*target);
        intactHull.reset();
    }
    const auto pixels = erasePixels(mask);
    if (!pixels) return;
    // Both pictures keep only their opaque part in their sheets: place the pixels as drawn.
    const double w = getWidth(), h = getHeight();
    const double left = x + w / 2 - mask->getWidth() / 2.0 + mask->whiteSpaceLeft - target->whiteSpaceLeft;
    const double top = y + h / 2 - mask->getHeight() / 2.0 + mask->whiteSpaceTop - target->whiteSpaceTop;
    qor::tools::ImageManager::eraseDestructive(target, pixels, static_cast<int>(std::trunc(left)),
                                               static_cast<int>(std::trunc(top)));
}

void Ship::applyExistingDamage() {
    if (totalHealth <= 0) return;
    const int n = static_cast<int>(std::trunc((totalHealth - health) * EXISTING_DAMAGE_DRAWS / totalHealth));
    const double w = getWidth(), h = getHeight();
    for (int i = 0; i < n; ++i) {
        const double size = std::trunc(core::PlainRandom::next() * EXISTING_HOLE_SIZE);
        const double x = (core::PlainRandom::next() - 0.5) * w;
        const double y = (core::PlainRandom::next() - 0.5) * h;
        drawDestroy(size, x, y);
    }
}

void Ship::resetHealthImage() {
    if (definition && definition->im) setHullOf(*definition->im);
}

void Ship::setHullOf(const qor::flash::display::Image& frame) {
    // In a battle the hull gets its copy to cut holes into now, while the battle is set up:
    // its first hit must not decode the page again. Anywhere else (a shop's ship, a repaired
    // hull in port) it shows its frame as the sheet holds it until a hole is cut, which most
    // never see: the copy would be taken from the page's pixels, and a page that became a
    // texture would be decoded whole again for it, in that tick.
    if (inBattle()) {
        intactHull.reset();
        setImage(qor::tools::ImageManager::clone(frame));
        return;
    }
    auto hull = qor::tools::ImageManager::cloneOnSheet(frame);
    intactHull = hull;
    setImage(hull);
}

void Ship::createParticles() {
    const int n = static_cast<int>(std::trunc(shipWeight() / SPARK_WIDTH));
    int made = 0;
    for (int attempt = 0; attempt < SPARK_ATTEMPTS; ++attempt) {
        if (createParticle()) ++made;
        if (made >= n) break;
    }
}

bool Ship::createParticle() {
    const double w = getWidth(), h = getHeight();
    const double px = position->x - (core::PlainRandom::next() - 0.5) * w;
    const double py = position->y - (core::PlainRandom::next() - 0.5) * h;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if (!getHelper()->pixelCheck(px + i * SPARK_SPACING * scaleX, py + j * SPARK_SPACING * scaleY, true))
                return false;
    attachSpark(px, py);
    return true;
}

}  // namespace battle
