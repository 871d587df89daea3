#include "battle/Ship.h"

#include <algorithm>
#include <cmath>

#include "base/SceneImage.h"
#include "battle/CapitalShip.h"
#include "battle/Emp.h"
#include "battle/EscapePod.h"
#include "battle/LootCrate.h"
#include "battle/ShipCritical.h"
#include "battle/ShipPictures.h"
#include "battle/ShipShield.h"
#include "battle/Shrapnel.h"
#include "battle/parts/EmptyBay.h"
#include "battle/parts/EmptyBridge.h"
#include "battle/parts/ShipPart.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "battle/parts/ShipPartWeapon.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/item/BridgeItemArmorUp.h"
#include "definitions/item/BridgeItemCritical.h"
#include "definitions/item/BridgeItemDeflection.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionColossus.h"
#include "definitions/ship/ShipDefinitionDreadnought.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/ship/ShipDefinitionExplode.h"
#include "definitions/ship/ShipDefinitionFreighter.h"
#include "definitions/ship/ShipDefinitionFrigate.h"
#include "definitions/ship/ShipDefinitionLargeSupport.h"
#include "definitions/ship/ShipDefinitionLoot.h"
#include "definitions/ship/ShipDefinitionScout.h"
#include "definitions/ship/ShipDefinitionSmallSupport.h"
#include "definitions/ship/ShipDefinitionSupport.h"
#include "gui/Bar.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "objects/Effect.h"
#include "objects/ExperienceCounter.h"
#include "objects/TextNotifier.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"
#include "scenes/BattleScene.h"

namespace battle {

namespace {
using qor::resource::Resources;
// How far above the drawn top of the hull its health bar and target marker hang. The hull
// pictures sit on large transparent canvases: a place worked out from the canvas would float
// the bar far from a small hull, and off the top of the screen for a ship in the upper row.
constexpr double HEALTH_BAR_LIFT = 14;

// The point just above the hull's drawn top, centred over what is drawn, from the ship's centre.
qor::tools::Point overHull(const std::shared_ptr<qor::flash::display::Image>& hull, double fallbackHeight) {
    if (!hull) return {0, -fallbackHeight / 2 - HEALTH_BAR_LIFT};
    const double x = (hull->whiteSpaceLeft - hull->whiteSpaceRight) / 2;
    return {x, hull->whiteSpaceTop - hull->getHeight() / 2 - HEALTH_BAR_LIFT};
}
constexpr double BAR_FADE_IN = 0.1;
constexpr double BOOSTER_FADE_IN = 0.01, BOOSTER_FADE_OUT = 0.02;
constexpr double LOOT_DROP_HEALTH = 4000, LOOT_DROP_SHARE = 0.2;
constexpr double HIT_SCALE = 3, PLAYER_DAMAGE_DIVISOR = 5, QUEST_FLEE_DIVISOR = 10;
constexpr double BIG_HIT = 100, SHAKE_HIT = 5, SHAKE_CHANCE = 0.1, SHAKE_MAGNITUDE = 5;
constexpr int HIT_FLASH = 20;
constexpr double JOLT_AMPLITUDE = 0.4;
constexpr double PLAYER_HOLE_DIVISOR = 10, LARGE_HOLE = 200, MEDIUM_HOLE = 50;
constexpr double EXISTING_DAMAGE_DRAWS = 50, EXISTING_HOLE_SIZE = 200;
constexpr double SPARK_SPACING = 33, SPARK_WIDTH = 25;
constexpr int SMALL_EXPLOSION_PERIOD = 5, BIG_EXPLOSION_PERIOD = 33, SMOKE_RING_PERIOD = 55;
constexpr double DYING_SPREAD = 0.7;
constexpr int RING_SPEED = 4, FUEL_RING_SPEED = 3, DYING_EXPLOSION_SPEED = 3;
constexpr double FLASH_WIDTH = 40, FUEL_FLASH_SCALE = 3;
constexpr double FUEL_TANK_REACH = 400, FUEL_FLASH_OFFSET = 60;
constexpr int FLARE_DELAY = 5;
constexpr double SHIP_NEAR_PLANE = 0.9;
constexpr int SHRAPNEL_PER_RING = 6;
constexpr double SMOKE_SPREAD = 20;
constexpr int SMALL_DYING_MIN = 50, SMALL_DYING_MAX = 100, DYING_MIN = 100, DYING_MAX = 150;
constexpr double CRATE_SPREAD = 0.6, CRATE_DRIFT = 1.4, GOLD_CHANCE = 0.5;
const char* const TARGET_LAYER = "BeforeGUI";

double truncated(double v) { return std::trunc(v); }

Ship::Coords coords(std::initializer_list<std::vector<int>> pairs) {
    return std::make_shared<std::vector<std::vector<int>>>(pairs);
}

std::shared_ptr<std::vector<Ship::ImagePtr>> frames(const std::string& name) {
    return Resources::getImageArray(name);
}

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

std::shared_ptr<Ship> Ship::create(int side) {
    auto ship = std::make_shared<Ship>();
    ship->construct(side);
    return ship;
}

void Ship::construct(int s) {
    Actor::construct();
    side = s;
    weaponCoords = coords({{300, 340}, {350, 340}, {400, 340}, {450, 340}});
    bridgeCoords = coords({{530, 260}});
    engineCoords = coords({{300, 300}});
    vars->set("exclusivemover", core::Dynamic(false));
    if (layers.empty()) layers = {"Player", "JustBeforePlayer", "PlayerThrusters"};
}

bool Ship::inBattle() { return bs.lock() != nullptr; }

bool Ship::inDemonstration() {
    const auto battle = bs.lock();
    return battle && battle->mainMenu;
}

std::string Ship::hullLayer() const { return layers.empty() ? "Player" : layers[0]; }

// ---- Definition, parts and layout ------------------------------------------------------

void Ship::setDefinition(const DefinitionPtr& d) {
    if (!d) return;
    createBacking(d);
    preDamagedImage = d->im;
    if (d->im) setHullOf(*d->im);
    else CORE_TRACE("ship without a hull picture: " + d->name);
    backing->setLayerByName(hullLayer());
    if (!onShipPanel) createParticles();
    setLayerByName(hullLayer(), true);
    addChild(backing, 0, 0);
    const double hullHealth = d->health;
    lootDroppingSpeed = hullHealth > 0 ? LOOT_DROP_HEALTH / hullHealth * LOOT_DROP_SHARE : 1;
    lootDroppingTarget = 1 - lootDroppingSpeed;
    definition = d;
    health = d->health;
    totalHealth = d->totalHealth;
    slotCoords = d->slotCoords;
    engineCoords = coords({d->engineCoords.size() >= 2 ? d->engineCoords : std::vector<int>{300, 300}});
    weaponCoords = d->cannonCoords;
    if (inBattle()) {
        floatingHealthBar = gui::Bar::create("health-backing.png", "health-front.png", "gui0");
        floatingHealthBar->alpha = 0;
        const auto place = overHull(d->im, 0);
        addChild(floatingHealthBar, place.x, place.y);
    }
    clearPictureAndParts();
    addHullImages(d);
    addParts(d);
    addFleePart();
    applyExistingDamage();
}

void Ship::createBacking(const DefinitionPtr& d) {
    backing = qor::game::Entity::create();
    ImagePtr picture;
    if (d->im) {
        picture = ShipPictures::backingOf(*d->im);
        if (!picture) picture = qor::tools::ImageManager::adjustImageBrightness(d->im, 0);
    }
    backing->setImage(picture);
}

void Ship::clearPictureAndParts() {
    for (const auto& sprite : sprites)
        if (sprite) sprite->remove();
    for (PartList* list : {&weapons, &specialWeapons, &engines, &bridgeItems}) {
        for (const auto& part : *list)
            if (part) part->remove();
        list->clear();
    }
    boosters.clear();
}

void Ship::addHullImages(const DefinitionPtr& d) {
    for (const auto& image : d->images)
        if (image && image->im) addHullImage(*image);
}

void Ship::addHullImage(const base::SceneImage& image) {
    std::shared_ptr<qor::game::Entity> sprite;
    std::shared_ptr<ShipCritical> spot;
    if (image.im->id.find("critical") != std::string::npos) {
        if (side == 0) return;
        spot = ShipCritical::create();
        spot->imageName = image.im->id;
        spot->parentShip = self<Ship>();
        spot->scaleDepthX = image.sx;
        spot->scaleDepthY = image.sy;
        spot->depth = depth;
        spot->baseOffsetX = image.x - FRAME_X;
        spot->baseOffsetY = image.y - FRAME_Y;
        spot->side = side;
        if (core::PlainRandom::next() < 0.5) spot->remove();
        else criticalParts.push_back(spot);
        sprite = spot;
    } else {
        sprite = qor::game::Entity::create();
    }
    sprite->setImage(image.im);
    sprite->additive = image.additive;
    if (image.imName.find("booster") != std::string::npos) {
        boosters.push_back(sprite);
        sprite->alpha = 0;
    }
    sprites.push_back(sprite);
    addChild(sprite, image.x - FRAME_X, image.y - FRAME_Y);
    if (image.imName.find("00") != std::string::npos) {
        std::string stem = image.imName;
        std::erase_if(stem, [](char c) { return c >= '0' && c <= '9'; });
        auto animator = qor::game::EntityAnimator::create();
        animator->frames = frames(stem);
        animator->entity = sprite;
        animator->frameDelay = 10;
        if (spot) spot->frames = animator->frames;
        else sprite->animator = animator;
    }
    if (spot) {
        spot->offsetX = image.x - FRAME_X;
        spot->offsetY = image.y - FRAME_Y;
    }
    sprite->setLayerByName(hullLayer());
}

void Ship::addParts(const DefinitionPtr& d) {
    for (const auto* items : {&d->specialWeapons, &d->weapons, &d->engines, &d->bridge})
        for (std::size_t i = 0; i < items->size(); ++i) {
            const auto& item = (*items)[i];
            std::shared_ptr<parts::ShipPart> part;
            if (item) part = item->getShipPart();
            // An empty bay or bridge slot still holds its place; empty gun and engine slots do not.
            else if (items == &d->specialWeapons) part = parts::EmptyBay::create();
            else if (items == &d->bridge) part = parts::EmptyBridge::create();
            if (part) addPart(part, static_cast<int>(i));
        }
}

void Ship::addFleePart() {
    const auto battle = bs.lock();
    if (!battle || !battle->playerUserInterface || battle->playerShip.get() != this || qor::Config::capturingVideo) return;
    const auto flee = battle->playerUserInterface->fleeDefinition;
    if (!flee) return;
    // After the bridge parts: over slot 0 the part of that slot would stay in the scene unlisted.
    if (const auto part = flee->getShipPart()) addPart(part, static_cast<int>(bridgeItems.size()));
}

void Ship::addPart(const std::shared_ptr<parts::ShipPart>& part, int index) {
    if (!part) return;
    part->parentShip = self<Ship>();
    part->side = side;
    part->depth = depth;
    if (const auto l = layer.lock()) part->setLayer(l);
    PartList* list = nullptr;
    if (std::dynamic_pointer_cast<parts::ShipPartSpecialWeapon>(part)) {
        list = &specialWeapons;
        if (!definition || index >= definition->slots) {
            part->remove();
            return;
        }
    } else if (std::dynamic_pointer_cast<parts::ShipPartWeapon>(part)) {
        list = &weapons;
    } else if (std::dynamic_pointer_cast<parts::ShipPartEngine>(part)) {
        list = &engines;
    } else if (std::dynamic_pointer_cast<parts::ShipPartBridge>(part)) {
        list = &bridgeItems;
    } else {
        return;
    }
    part->parentActor = self<Actor>();
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    if (list->size() <= at) list->resize(at + 1);
    (*list)[at] = part;
    iconNumber += 1;
    linkAbilityIcon(*part);
}

void Ship::linkAbilityIcon(parts::ShipPart& part) {
    const auto battle = bs.lock();
    if (!battle || !battle->playerUserInterface || !part.definition) return;
    for (const auto& icon : battle->playerUserInterface->abilityIcons)
        if (icon && icon->definition == part.definition) {
            part.extraButton = icon;
            return;
        }
}

void Ship::arrangeParts(const PartList& list, const Coords& at) {
    if (!at) return;
    const double w = getWidth(), h = getHeight();
    const bool screen = getIsScreenCoordinates();
    for (std::size_t i = 0; i < list.size() && i < at->size(); ++i) {
        const auto& part = list[i];
        const auto& pair = (*at)[i];
        if (!part || pair.size() < 2) continue;
        part->position->x = position->x + (pair[0] - FRAME_X) * scaleX - handleX * scaleX * w / 2;
        part->position->y = position->y + (pair[1] - FRAME_Y) * scaleY - handleY * scaleY * h / 2;
        part->depth = depth;
        part->setIsScreenCoordinates(screen);
        part->scaleOnDepth = scaleOnDepth;
        part->tintOnDepth = tintOnDepth;
        if (at == slotCoords && i == 0) {
            if (transformedDisplayObject) transformedDisplayObject->flag = 1;
            if (part->transformedDisplayObject) part->transformedDisplayObject->flag = 1;
        }
    }
}

// ---- Bridge bonuses and queries ----------------------------------------------------------

bool Ship::bridgeCounts(const std::shared_ptr<parts::ShipPart>& part, const core::ClassInfo& cls) const {
    if (!part || !part->definition || !part->definition->getClass().isA(cls)) return false;
    const auto bridge = std::dynamic_pointer_cast<parts::ShipPartBridge>(part);
    return bridge && bridge->inUse;
}

double Ship::deflectionBoost() {
    for (const auto& part : bridgeItems)
        if (bridgeCounts(part, definitions::item::BridgeItemDeflection::staticClass()))
            return part->definition->attribute / 100;
    return 0;
}

double Ship::criticalBoost() {
    for (const auto& part : bridgeItems)
        if (bridgeCounts(part, definitions::item::BridgeItemCritical::staticClass()))
            return part->definition->attribute / 100;
    return 0;
}

double Ship::damageBoost() {
    double boost = 1;
    for (const auto& part : bridgeItems)
        if (bridgeCounts(part, definitions::item::BridgeItemCritical::staticClass()))
            boost += part->definition->attribute / 100;
    return boost;
}

double Ship::armorMultiplier() {
    double multiplier = 1;
    for (const auto& part : bridgeItems)
        if (bridgeCounts(part, definitions::item::BridgeItemArmorUp::staticClass()))
            multiplier += part->definition->attribute / 100;
    return multiplier;
}

bool Ship::enemyIsFleeing() {
    const auto s = getScene();
    if (!s) return false;
    for (const auto& e : *s->entities->every<CapitalShip>()) {
        const auto& other = static_cast<const CapitalShip&>(*e);
        if (!other._removed && other.side != side && other.fleeing) return true;
    }
    return false;
}

bool Ship::isSmall() {
    return definition && (definition->getClass().isA(definitions::ship::ShipDefinitionSmallSupport::staticClass()) ||
                          definition->getClass().isA(definitions::ship::ShipDefinitionLargeSupport::staticClass()) ||
                          definition->getClass().isA(definitions::ship::ShipDefinitionSupport::staticClass()));
}

double Ship::shipWeight() { return getWidth(); }

void Ship::setTargetIndicator() { lastShowTargetIndicator = internalTicks; }

bool Ship::showTargetIndicator() { return internalTicks - lastShowTargetIndicator < TARGET_INDICATOR_TICKS; }

bool Ship::blockFiring() { return stunned > 0 || fleeing; }

bool Ship::anyShipsHaveShields() {
    const auto s = getScene();
    if (!s) return false;
    for (const auto& e : *s->entities->every<Ship>())
        if (static_cast<const Ship&>(*e).shield) return true;
    return false;
}

int Ship::ringCountFor(const definitions::ship::ShipDefinition& d) {
    using namespace definitions::ship;
    const auto& cls = d.getClass();
    const auto is = [&](const core::ClassInfo& c) { return &cls == &c; };
    if (is(ShipDefinitionColossus::staticClass())) return 16;
    if (is(ShipDefinitionDreadnought::staticClass())) return 8;
    if (is(ShipDefinitionFreighter::staticClass()) || is(ShipDefinitionFrigate::staticClass()) ||
        is(ShipDefinitionScout::staticClass()) || is(ShipDefinitionLoot::staticClass()) ||
        is(ShipDefinitionExplode::staticClass()))
        return 4;
    if (is(ShipDefinitionLargeSupport::staticClass()) || is(ShipDefinitionSupport::staticClass()) ||
        is(ShipDefinitionSmallSupport::staticClass()) || is(ShipDefinitionEscape::staticClass()))
        return 4;
    return 3;
}

// ---- Per tick ---------------------------------------------------------------------------

void Ship::_update() {
    if (overcharge > 0) overcharge -= 1;
    updateBackingAndShield();
    updateFloatingHealthBar();
    selectOnClick();
    updateTargetIndicator();
    if (stunned > 0) stunned -= 1;
    if (dying) updateDying();
    updateJolt();
    updateBoosters();
    updateExplosionParticles();
    Actor::_update();
    arrangeParts(specialWeapons, slotCoords);
    arrangeParts(weapons, weaponCoords);
    arrangeParts(engines, engineCoords);
    arrangeParts(bridgeItems, bridgeCoords);
}

void Ship::updateBackingAndShield() {
    for (const auto& spot : criticalParts) spot->depth = depth;
    if (backing) {
        backing->scaleX = scaleX;
        backing->scaleY = scaleY;
        backing->setHandleX(handleX);
        backing->setHandleY(handleY);
    }
    if (side == 1 && isTarget && !hasHadShield && definition && definition->shieldValid() &&
        !anyShipsHaveShields() && core::PlainRandom::next() < RANDOM_SHIELD_CHANCE)
        createShield();
    if (shield && shield->_removed) shield = nullptr;
}

void Ship::updateFloatingHealthBar() {
    if (!floatingHealthBar) return;
    if (inDemonstration() || qor::Config::capturingVideo) {
        floatingHealthBar->hide();
        if (targetIndicator && qor::Config::capturingVideo) targetIndicator->hide();
        return;
    }
    floatingHealthBar->setProgress(totalHealth > 0 ? health / totalHealth : 0);
    floatingHealthBar->alpha = std::min(floatingHealthBar->alpha + BAR_FADE_IN, 1.0);
}

void Ship::selectOnClick() {
    if (side != 1) return;
    const auto s = getScene();
    if (!s || !s->guiLayerOK(0)) return;
    if (!qor::InputManager::mouse->getClick() || !getHelper()->mOverPixelCheck()) return;
    for (const auto& e : *s->entities->every<CapitalShip>()) static_cast<CapitalShip&>(*e).isTarget = false;
    isTarget = true;
}

void Ship::updateTargetIndicator() {
    if (!showTargetIndicator()) {
        if (targetIndicator) targetIndicator->remove();
        targetIndicator = nullptr;
        return;
    }
    if (!targetIndicator) createTargetIndicator();
}

void Ship::createTargetIndicator() {
    targetIndicator = qor::game::Entity::create();
    targetIndicator->setImage(Resources::getImage("shiptargeta.png"));
    targetIndicator->setLayerByName(TARGET_LAYER);
    const auto place = overHull(definition ? definition->im : nullptr, getHeight());
    addChild(targetIndicator, place.x, place.y);
    auto arrow = qor::game::Entity::create();
    arrow->setImage(Resources::getImage("shiptargetb.png"));
    arrow->setLayerByName(TARGET_LAYER);
    targetIndicator->addChild(arrow, -23, -20);
    auto blink = qor::game::Entity::create();
    if (const auto f = frames("shiptargetc-.png")) blink->getHelper()->animate(f);
    blink->setLayerByName(TARGET_LAYER);
    targetIndicator->addChild(blink, 52, -20);
}

void Ship::updateJolt() {
    const int t = internalTicks - lastDamaged;
    if (t >= JOLT_TICKS) return;
    const double oldX = shakeOffsetX, oldY = shakeOffsetY;
    shakeOffsetX = (core::PlainRandom::next() - 0.5) * (JOLT_TICKS - t) * JOLT_AMPLITUDE;
    shakeOffsetY = (core::PlainRandom::next() - 0.5) * (JOLT_TICKS - t) * JOLT_AMPLITUDE;
    position->x += shakeOffsetX - oldX;
    position->y += shakeOffsetY - oldY;
}

void Ship::updateBoosters() {
    for (const auto& booster : boosters) {
        if (!booster) continue;
        if (boostersEngaged && booster->alpha < 1) booster->alpha += BOOSTER_FADE_IN;
        else if (!boostersEngaged && booster->alpha > 0) booster->alpha -= BOOSTER_FADE_OUT;
    }
}

void Ship::updateExplosionParticles() {
    const double half = totalHealth / 2;
    if (!(health < half) || half <= 0) return;
    const double p = (half - health) * 0.04 / half + 0.01;
    if (!(core::PlainRandom::next() < p)) return;
    const double x = position->x + (core::PlainRandom::next() - 0.5) * getWidth() * scaleX / 2;
    const double y = position->y + (core::PlainRandom::next() - 0.5) * getHeight() * scaleY / 2;
    objects::Effect::createExplosion(x, y, 3, depth);
}

// ---- Damage ----------------------------------------------------------------------------

void Ship::damaged(double amount, const std::shared_ptr<Actor>& source) {
    const double sx = source ? source->position->x : position->x;
    const double sy = source ? source->position->y : position->y;
    double hit = amount * HIT_SCALE;
    if (invincible || destroyed || dying) return;
    hit = scaleForSide(hit);
    const auto battle = bs.lock();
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
    if (side == 0) return truncated(hit / PLAYER_DAMAGE_DIVISOR);
    const auto battle = bs.lock();
    if (side == 1 && battle && battle->questBattle && battle->allowFleeInQuest) return truncated(hit / QUEST_FLEE_DIVISOR);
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
    if (crit) hit = truncated(2 * hit + totalHealth / 10);
    hit = truncated(hit / armorMultiplier());
    hit = truncated((attacker ? attacker->damageBoost() : 1) * hit);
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
        if (const auto battle = bs.lock()) battle->ending = true;
    }
}

void Ship::startDying() {
    dying = true;
    dyingLength = isSmall() ? qor::tools::Random::randInt(SMALL_DYING_MIN, SMALL_DYING_MAX)
                            : qor::tools::Random::randInt(DYING_MIN, DYING_MAX);
}

void Ship::damage(double amount) { damaged(amount, self<Actor>()); }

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
    qor::tools::ImageManager::eraseDestructive(target, pixels, static_cast<int>(truncated(left)),
                                               static_cast<int>(truncated(top)));
}

void Ship::applyExistingDamage() {
    if (totalHealth <= 0) return;
    const int n = static_cast<int>(truncated((totalHealth - health) * EXISTING_DAMAGE_DRAWS / totalHealth));
    const double w = getWidth(), h = getHeight();
    for (int i = 0; i < n; ++i) {
        const double size = truncated(core::PlainRandom::next() * EXISTING_HOLE_SIZE);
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
    const int n = static_cast<int>(truncated(shipWeight() / SPARK_WIDTH));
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

// ---- Dying and destruction -------------------------------------------------------------

void Ship::updateDying() {
    dyingTicks += 1;
    const double w = getWidth(), h = getHeight();
    if (dyingTicks % SMALL_EXPLOSION_PERIOD == 0) {
        const double x = position->x + (core::PlainRandom::next() - 0.5) * w * scaleX * DYING_SPREAD;
        const double y = position->y + (core::PlainRandom::next() - 0.5) * h * scaleY * DYING_SPREAD;
        objects::Effect::createSmallExplosion(x, y, DYING_EXPLOSION_SPEED, depth);
    }
    if (dyingTicks <= dyingLength) {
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
        if (side == 1 && definition) showExperience(static_cast<int>(truncated(definition->untransformedHealth)));
        const bool gold = definition && definition->getClass().isA(definitions::ship::ShipDefinitionLoot::staticClass());
        for (int i = 0; i < DEATH_CRATES; ++i) dropLootCrate(gold);
    }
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
    const double x = position->x + (2 * core::PlainRandom::next() - 1) * w * 0.1;
    const double y = position->y + (2 * core::PlainRandom::next() - 1) * h * 0.03;
    const auto ring = createRing(x, y, RING_SPEED, empAnim);
    return std::make_shared<qor::tools::Point>(ring->position->x, ring->position->y);
}

void Ship::explodeSmall(const qor::tools::Point& at) {
    const double x = at.x + (2 * core::PlainRandom::next() - 1) * SMOKE_SPREAD;
    const double y = at.y + (2 * core::PlainRandom::next() - 1) * SMOKE_SPREAD;
    createRing(x, y, RING_SPEED, frames("smoke.png"));
    throwShrapnel(at.x, at.y, 1);
}

void Ship::fuelTankExplode() {
    if (!definition || !definition->getClass().isA(definitions::ship::ShipDefinitionExplode::staticClass())) return;
    const double x = position->x, y = position->y;
    createRing(x, y, FUEL_RING_SPEED, frames("redemp.png"));
    for (const double fx : {-FUEL_FLASH_OFFSET, FUEL_FLASH_OFFSET})
        for (const double fy : {-FUEL_FLASH_OFFSET, FUEL_FLASH_OFFSET})
            flashAt(x + fx, y + fy, FUEL_FLASH_SCALE, depth);
    const auto s = getScene();
    if (!s) return;
    const auto ships = *s->entities->every<CapitalShip>();  // a blast may destroy one
    for (const auto& e : ships) {
        auto other = std::static_pointer_cast<CapitalShip>(e);
        if (other.get() == this || other->_removed || other->side != side) continue;
        if (getHelper()->distanceTo(*other) < FUEL_TANK_REACH) other->damage(truncated(other->totalHealth / 4));
    }
}

void Ship::destroy() {
    if (destroyed) return;
    for (const auto& spot : criticalParts) spot->explode();
    const bool far = depth < SHIP_NEAR_PLANE;
    auto flare = qor::game::Entity::create();
    flare->position->setValues(position->x, position->y);
    flare->setLayerByName(far ? "BeforePlayer" : "AfterPlayer");
    if (const auto f = frames("death-flare.png")) flare->getHelper()->animateOnce(f, FLARE_DELAY, true);
    auto flash = qor::game::Entity::create();
    flash->position->setValues(position->x, position->y);
    flash->setLayerByName(far ? "BeforePlayer" : "GUI");
    if (const auto f = frames("death-flash.png")) flash->getHelper()->animateOnce(f, FLARE_DELAY, true);
    if (!isSmall()) flash->scaleX = flash->scaleY = 3;
    flash->additive = true;
    const int rings = definition ? ringCountFor(*definition) : 3;
    const auto image = getImage();
    const double w = image ? image->getWidth() : 0, h = image ? image->getHeight() : 0;
    for (int i = 0; i < rings; ++i) {
        const double x = position->x + (2 * core::PlainRandom::next() - 1) * w * 0.3;
        const double y = position->y + (2 * core::PlainRandom::next() - 1) * h * 0.15;
        const auto ring = createRing(x, y, RING_SPEED, core::PlainRandom::next() < 0.5 ? frames("smoke.png") : empAnim);
        ring->scaleY = core::PlainRandom::next() < 0.5 ? 1 : -1;
        ring->scaleY *= core::PlainRandom::next() + 0.5;
        ring->scaleX = ring->scaleY;
        throwShrapnel(ring->position->x, ring->position->y, SHRAPNEL_PER_RING);
    }
    qor::audio::GameSound::playSound("capital-explosion.mp3");
    destroyed = true;
    launchEscapePod();
    remove();
}

void Ship::launchEscapePod() {
    const auto battle = bs.lock();
    if (!battle || (battle->enemyShip.get() != this && battle->playerShip.get() != this)) return;
    if (definition && definition->getClass().isA(definitions::ship::ShipDefinitionEscape::staticClass())) return;
    auto pod = EscapePod::create();
    pod->side = side;
    pod->depth = depth;
    pod->position->setValues(position->x, position->y);
}

void Ship::_remove() {
    for (const PartList* list : {&weapons, &specialWeapons, &engines, &bridgeItems})
        for (const auto& part : *list)
            if (part) part->remove();
}

CORE_REGISTER(Ship) {
    CORE_ADD_FIELDS(Ship, slotCoords, iconPositionX, onShipPanel, weaponCoords, bridgeCoords, engineCoords,
                    boostersEngaged, lastDamaged, shakeOffsetX, shakeOffsetY, invincible, destroyed, dying,
                    lootDroppingTarget, enemy, stunned, lootDroppingSpeed, floatingHealthBar, targetIndicator,
                    isTarget, lastBigFire, fleeHealth, endHealth, fleeing, leaving, angry, formationX, formationY,
                    hasHadShield, layers, enginesDisabled, overcharge, lastCriticalHit, lastNotifier, iconNumber,
                    definition, sprites, boosters, backing, preDamagedImage, dyingTicks, dyingLength,
                    lastBigExplosion, lastShowTargetIndicator)
}

}  // namespace battle
