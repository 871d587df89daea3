/*
 * Builds a ship from its definition and runs its tick. setDefinition makes the hull, its backing
 * and the health bar, clears the former pictures and parts, then adds the new ones. Parts are not
 * added as children of the hull: they sit in four lists indexed by slot, and arrangeParts writes
 * their positions anew each tick, after the ship's own update. The bridge queries read one of
 * those lists and count only devices in use. Timers such as stunned and overcharge run down by one
 * a tick.
 */
#include "battle/Ship.h"

#include <algorithm>
#include <cmath>

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "battle/Emp.h"
#include "battle/LootCrate.h"
#include "battle/ShipCritical.h"
#include "battle/ShipDisplay.h"
#include "battle/ShipPictures.h"
#include "battle/ShipShield.h"
#include "battle/parts/EmptyBay.h"
#include "battle/parts/EmptyBridge.h"
#include "battle/parts/ShipPart.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "battle/parts/ShipPartWeapon.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/SceneImage.h"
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
#include "objects/Effect.h"
#include "objects/TextNotifier.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"
namespace battle {

namespace {
using qor::resource::Resources;
// How far above the drawn top of the hull its health bar and target marker hang. The hull
// pictures sit on large transparent canvases: a place worked out from the canvas would float
// the bar far from a small hull, and off the top of the screen for a ship in the upper row.
constexpr double HEALTH_BAR_LIFT = 14;

// The point just above the hull's drawn top, centred over what is drawn, from the ship's centre.
qor::tools::Point overHull(const std::shared_ptr<qor::flash::display::Image>& hull, double fallbackHeight) {
    // Without a picture the point comes from the given height alone; setDefinition passes 0, which
    // puts it 14 above the ship's centre.
    if (!hull) return {0, -fallbackHeight / 2 - HEALTH_BAR_LIFT};
    // Half the difference of the side margins is how far the drawn part lies off the canvas
    // centre: 100 empty on the left and 60 on the right give 20 to the right.
    const double x = (hull->whiteSpaceLeft - hull->whiteSpaceRight) / 2;
    // Measured from the canvas centre with up as negative: a canvas 300 high with 80 empty on top
    // gives 80 - 150 - 14 = -84.
    return {x, hull->whiteSpaceTop - hull->getHeight() / 2 - HEALTH_BAR_LIFT};
}
constexpr double BAR_FADE_IN = 0.1;
constexpr double BOOSTER_FADE_IN = 0.01, BOOSTER_FADE_OUT = 0.02;
constexpr double LOOT_DROP_HEALTH = 4000, LOOT_DROP_SHARE = 0.2;
constexpr double JOLT_AMPLITUDE = 0.4;
const char* const TARGET_LAYER = "BeforeGUI";

Ship::Coords coords(std::initializer_list<std::vector<int>> pairs) {
    return std::make_shared<std::vector<std::vector<int>>>(pairs);
}

std::shared_ptr<std::vector<Ship::ImagePtr>> frames(const std::string& name) {
    return Resources::getImageArray(name);
}

}  // namespace

std::shared_ptr<Ship> Ship::create(int side) {
    auto ship = std::make_shared<Ship>();
    ship->construct(side);
    return ship;
}

void Ship::construct(int s) {
    objects::Actor::construct();
    side = s;
    weaponCoords = coords({{300, 340}, {350, 340}, {400, 340}, {450, 340}});
    bridgeCoords = coords({{530, 260}});
    engineCoords = coords({{300, 300}});
    vars->set("exclusivemover", core::Dynamic(false));
    // Layers filled in before this call are kept. The order matters, as hullLayer takes the first
    // entry for the hull and its images.
    if (layers.empty()) layers = {"Player", "JustBeforePlayer", "PlayerThrusters"};
}

bool Ship::inBattle() { return bs.lock() != nullptr; }

bool Ship::inDemonstration() {
    const auto battle = Battleground::of(*this);
    return battle && battle->mainMenu;
}

std::string Ship::hullLayer() const { return layers.empty() ? "Player" : layers[0]; }

// ---- Definition, parts and layout ------------------------------------------------------

void Ship::setDefinition(const DefinitionPtr& d) {
    if (!d) return;
    createBacking(d);
    // This stays the definition's picture, apart from the one setHullOf gives the ship, which is
    // the one holes are cut into.
    preDamagedImage = d->im;
    if (d->im) setHullOf(*d->im);
    else CORE_TRACE("ship without a hull picture: " + d->name);
    backing->setLayerByName(hullLayer());
    // onShipPanel has to be set before setDefinition is called, because it is read only here
    // during the set-up.
    if (!onShipPanel) createParticles();
    setLayerByName(hullLayer(), true);
    addChild(backing, 0, 0);
    const double hullHealth = d->health;
    // The step between crates as a share of health, smaller for stronger hulls: 8000 health gives
    // 4000 / 8000 * 0.2 = 0.1 and a first target of 0.9, while 4000 gives 0.2 and 0.8. A hull
    // without health gets 1, which avoids the division and puts the target at 0.
    lootDroppingSpeed = hullHealth > 0 ? LOOT_DROP_HEALTH / hullHealth * LOOT_DROP_SHARE : 1;
    lootDroppingTarget = 1 - lootDroppingSpeed;
    // Must be set before addParts, since addPart reads the number of slots from it and removes
    // every special weapon while it is null.
    definition = d;
    health = d->health;
    totalHealth = d->totalHealth;
    // This list and the cannon list are shared with the definition, not copied, so a change made
    // through the ship would show in the definition too. The engine list is new for each ship,
    // with a default point when the definition gives fewer than two numbers.
    slotCoords = d->slotCoords;
    engineCoords = coords({d->engineCoords.size() >= 2 ? d->engineCoords : std::vector<int>{300, 300}});
    weaponCoords = d->cannonCoords;
    if (inBattle()) {
        floatingHealthBar = ShipDisplay::installed().makeBar("health-backing.png", "health-front.png", "gui0");
        if (floatingHealthBar) {
            // Starts invisible; updateFloatingHealthBar then raises it by 0.1 a tick, so it is
            // full after about ten ticks.
            floatingHealthBar->alpha = 0;
            const auto place = overHull(d->im, 0);
            addChild(floatingHealthBar, place.x, place.y);
        }
    }
    clearPictureAndParts();
    addHullImages(d);
    addParts(d);
    addFleePart();
    // Comes last, when health, hull and parts are in place, because a definition can bring a
    // health below its totalHealth.
    applyExistingDamage();
}

void Ship::createBacking(const DefinitionPtr& d) {
    backing = qor::game::Entity::create();
    ImagePtr picture;
    // A ready backing picture is used when there is one; otherwise one is made from the hull at
    // brightness 0. Without a hull picture the backing entity still exists, so setDefinition can
    // place and layer it.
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
    // Boosters need no removal of their own: addHullImage puts each of them in sprites as well,
    // and those were removed above.
    boosters.clear();
}

void Ship::addHullImages(const DefinitionPtr& d) {
    for (const auto& image : d->images)
        if (image && image->im) addHullImage(*image);
}

void Ship::addHullImage(const definitions::SceneImage& image) {
    std::shared_ptr<qor::game::Entity> sprite;
    std::shared_ptr<ShipCritical> spot;
    if (image.im->id.find("critical") != std::string::npos) {
        // Side 0 gets no critical spots at all: the image is dropped before any entity is made for
        // it.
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
        // A random draw removes about half of the spots, so ships of one definition differ in
        // where they can be hit critically. Only the kept ones enter criticalParts, whose depth is
        // renewed each tick.
        if (core::PlainRandom::next() < 0.5) spot->remove();
        else criticalParts.push_back(spot);
        sprite = spot;
    } else {
        sprite = qor::game::Entity::create();
    }
    sprite->setImage(image.im);
    sprite->additive = image.additive;
    if (image.imName.find("booster") != std::string::npos) {
        // Listed here as well as in sprites, so that updateBoosters can fade it; it begins hidden
        // until boostersEngaged is set.
        boosters.push_back(sprite);
        sprite->alpha = 0;
    }
    sprites.push_back(sprite);
    addChild(sprite, image.x - FRAME_X, image.y - FRAME_Y);
    // A name with 00 in it marks one picture of a numbered series. Taking out every digit gives
    // the name of the series, so glow0001.png asks for glow.png; a digit elsewhere in the name
    // would be lost too.
    if (image.imName.find("00") != std::string::npos) {
        std::string stem = image.imName;
        std::erase_if(stem, [](char c) { return c >= '0' && c <= '9'; });
        auto animator = qor::game::EntityAnimator::create();
        animator->frames = frames(stem);
        animator->entity = sprite;
        animator->frameDelay = 10;
        // A critical spot takes only the frames and is given no animator, while a plain sprite
        // plays them through its animator.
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
            // The index is the slot number and goes on counting over empty entries, so a gun in
            // slot 2 stays in slot 2 and lines up with its coordinates even when slot 1 is empty.
            const auto& item = (*items)[i];
            std::shared_ptr<parts::ShipPart> part;
            if (item) part = std::static_pointer_cast<parts::ShipPart>(item->getShipPart());
            // An empty bay or bridge slot still holds its place; empty gun and engine slots do not.
            else if (items == &d->specialWeapons) part = parts::EmptyBay::create();
            else if (items == &d->bridge) part = parts::EmptyBridge::create();
            if (part) addPart(part, static_cast<int>(i));
        }
}

void Ship::addFleePart() {
    const auto battle = Battleground::of(*this);
    const auto display = battle ? battle->playerDisplay() : nullptr;
    // Only the player's own ship gets the part, and only while the battle has a player display;
    // video capture leaves it out.
    if (!display || battle->playerShip.get() != this || qor::Config::capturingVideo) return;
    const auto flee = ShipDisplay::installed().fleeDeviceOf(display);
    if (!flee) return;
    // After the bridge parts: over slot 0 the part of that slot would stay in the scene unlisted.
    if (const auto part = std::static_pointer_cast<parts::ShipPart>(flee->getShipPart())) addPart(part, static_cast<int>(bridgeItems.size()));
}

void Ship::addPart(const std::shared_ptr<parts::ShipPart>& part, int index) {
    if (!part) return;
    part->parentShip = self<Ship>();
    part->side = side;
    part->depth = depth;
    if (const auto l = layer.lock()) part->setLayer(l);
    PartList* list = nullptr;
    // The tests run in order and the first match decides the list, so a part that fits two of
    // these types goes to the earlier one.
    if (std::dynamic_pointer_cast<parts::ShipPartSpecialWeapon>(part)) {
        list = &specialWeapons;
        // With 2 slots, indexes 0 and 1 are kept and index 2 is removed here, before it is listed
        // or counted in iconNumber.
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
    part->parentActor = self<objects::Actor>();
    const auto at = static_cast<std::size_t>(std::max(index, 0));
    // Growing the list leaves null entries for the skipped slots, which is why loops over the part
    // lists test each pointer before using it.
    if (list->size() <= at) list->resize(at + 1);
    (*list)[at] = part;
    iconNumber += 1;
    linkAbilityIcon(*part);
}

void Ship::linkAbilityIcon(parts::ShipPart& part) {
    const auto battle = Battleground::of(*this);
    const auto display = battle ? battle->playerDisplay() : nullptr;
    // Outside a battle, or for a part without a definition, extraButton is left as it is; the same
    // holds when the display has no icon for the item.
    if (!display || !part.definition) return;
    if (auto icon = ShipDisplay::installed().abilityIconOf(display, part.definition)) part.extraButton = std::move(icon);
}

void Ship::arrangeParts(const PartList& list, const Coords& at) {
    if (!at) return;
    const double w = getWidth(), h = getHeight();
    const bool screen = getIsScreenCoordinates();
    // Stops at the shorter of the two lists, so a part without a coordinate pair keeps the
    // position it has. bridgeCoords starts with one pair, which serves slot 0.
    for (std::size_t i = 0; i < list.size() && i < at->size(); ++i) {
        const auto& part = list[i];
        const auto& pair = (*at)[i];
        if (!part || pair.size() < 2) continue;
        // Turns a point of the hull's frame into a place in the scene. With scaleX 0.5 and the
        // handle at 0, a pair starting with 300 gives (300 - 400) * 0.5, so the part sits 50 left
        // of the ship. A handle of 1 on a hull 200 wide moves it a further 50 left.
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
    // A device counts only when its item is of the asked class and the bridge part is in use;
    // empty slots and items without a definition give no bonus.
    if (!part || !part->definition || !part->definition->getClass().isA(cls)) return false;
    const auto bridge = std::dynamic_pointer_cast<parts::ShipPartBridge>(part);
    return bridge && bridge->inUse;
}

double Ship::deflectionBoost() {
    // The first device that counts decides and later ones add nothing, unlike in damageBoost and
    // armorMultiplier, which add up all of them.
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
    // Reads the same critical devices as criticalBoost, but as a factor: it starts from 1, so a
    // ship without such a device leaves damage unchanged.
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
        // Removed ships are passed over, as they may still be in the scene's list with fleeing
        // set.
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

// Keeps the marker up only for a moment: called at tick 100 it shows through tick 104, so a
// lasting marker needs the call repeated within five ticks.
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
    // Compares the exact class, where isSmall uses isA and so accepts subclasses too. A subclass
    // of a class named here gets the default of 3 unless it is listed itself.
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
    objects::Actor::_update();
    // The parts are placed after the jolt and the base update have moved the ship; placed earlier
    // they would miss movement made in this tick.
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
    // The plain tests come first, so the scene is searched and a random number drawn only for a
    // targeted side 1 ship that has had no shield. At 0.0001 a tick the chance comes up about once
    // in 10000 ticks.
    if (side == 1 && isTarget && !hasHadShield && definition && definition->shieldValid() &&
        !anyShipsHaveShields() && core::PlainRandom::next() < RANDOM_SHIELD_CHANCE)
        createShield();
    // Letting go of a removed shield matters to other ships as well, because anyShipsHaveShields
    // counts any shield pointer that is set.
    if (shield && shield->_removed) shield = nullptr;
}

void Ship::updateFloatingHealthBar() {
    if (!floatingHealthBar) return;
    // Both cases hide the bar, but only video capture hides the target marker too; the menu
    // demonstration keeps it.
    if (inDemonstration() || qor::Config::capturingVideo) {
        floatingHealthBar->hide();
        if (targetIndicator && qor::Config::capturingVideo) targetIndicator->hide();
        return;
    }
    ShipDisplay::installed().setBarProgress(*floatingHealthBar, totalHealth > 0 ? health / totalHealth : 0);
    floatingHealthBar->alpha = std::min(floatingHealthBar->alpha + BAR_FADE_IN, 1.0);
}

void Ship::selectOnClick() {
    if (side != 1) return;
    const auto s = getScene();
    if (!s || !s->guiLayerOK(0)) return;
    // The click is tested first, so the check against the hull's pixels runs only in a tick with a
    // click.
    if (!qor::InputManager::mouse->getClick() || !getHelper()->mOverPixelCheck()) return;
    // The mark is taken from every capital ship before this one gets it, which leaves a single
    // target.
    for (const auto& e : *s->entities->every<CapitalShip>()) static_cast<CapitalShip&>(*e).isTarget = false;
    isTarget = true;
}

void Ship::updateTargetIndicator() {
    // The marker is made on the first tick it is wanted, kept while the calls go on, and removed
    // and forgotten once they stop, so the next call builds a new one.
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
    // Measured on the definition's picture, so holes in the ship's own hull do not shift the
    // marker.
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
    // Only the change from the last offset is added to the position, so the shakes do not add up
    // to a drift and the ship can go on moving under them.
    const double oldX = shakeOffsetX, oldY = shakeOffsetY;
    // The reach shrinks with the time since the hit: up to 0.5 * 20 * 0.4 = 4 either way at first,
    // and 0.2 on the last tick. That last small offset stays until the next jolt takes it out.
    shakeOffsetX = (core::PlainRandom::next() - 0.5) * (JOLT_TICKS - t) * JOLT_AMPLITUDE;
    shakeOffsetY = (core::PlainRandom::next() - 0.5) * (JOLT_TICKS - t) * JOLT_AMPLITUDE;
    position->x += shakeOffsetX - oldX;
    position->y += shakeOffsetY - oldY;
}

void Ship::updateBoosters() {
    for (const auto& booster : boosters) {
        if (!booster) continue;
        // Fading in takes about 100 ticks and fading out about 50; a change of boostersEngaged
        // midway turns the fade round from the alpha reached.
        if (boostersEngaged && booster->alpha < 1) booster->alpha += BOOSTER_FADE_IN;
        else if (!boostersEngaged && booster->alpha > 0) booster->alpha -= BOOSTER_FADE_OUT;
    }
}

void Ship::updateExplosionParticles() {
    const double half = totalHealth / 2;
    // No explosions at half health or above; the second test keeps a ship without total health
    // from dividing by zero below.
    if (!(health < half) || half <= 0) return;
    // The chance per tick grows as health falls: with a total of 1000 it is just above 0.01 under
    // 500, 0.03 at 250 and 0.05 at 0.
    const double p = (half - health) * 0.04 / half + 0.01;
    if (!(core::PlainRandom::next() < p)) return;
    // Stays within a quarter of the scaled width and height from the centre, away from the canvas
    // edges: a hull 400 wide at scale 1 gives up to 100 either way.
    const double x = position->x + (core::PlainRandom::next() - 0.5) * getWidth() * scaleX / 2;
    const double y = position->y + (core::PlainRandom::next() - 0.5) * getHeight() * scaleY / 2;
    objects::Effect::createExplosion(x, y, 3, depth);
}

// The parts were never added as children, so they have to be removed here or they would stay in
// the scene after their ship.
void Ship::_remove() {
    for (const PartList* list : {&weapons, &specialWeapons, &engines, &bridgeItems})
        for (const auto& part : *list)
            if (part) part->remove();
}

// The part lists, shield, criticalParts and intactHull are not in this list; a new field is
// registered only when it is named here.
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
