/*
 * Keeps two counts for a bay: rechargeTicks, the stored charge, and charging, the countdown of an
 * automatic launch. Each _update() shows the charge on the icon, recharges, lets the automatic
 * side start or advance the countdown, and last sets the glow from the result. Player clicks and
 * finished countdowns meet in launch(), which passes the gates, spends one share of the charge and
 * calls the hook _launch(). The pause between automatic starts is kept on the carrier as
 * lastBigFire, so the bays of one ship hold each other back.
 */
#include "battle/parts/ShipPartSpecialWeapon.h"

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "battle/ShipDisplay.h"
#include "core/Number.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "objects/TextNotifier.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"

namespace battle::parts {

using definitions::item::SpecialWeapon;

namespace {
constexpr double PLAYER_GLOW_SCALE = 1.5;
constexpr double GLOW_OFFSET_Y = -10;
// The probe grid under the cursor: offsets -9 to +6 in steps of 3 on each axis.
constexpr int PROBE_FIRST = -3, PROBE_LAST = 2, PROBE_STEP = 3;
}  // namespace

std::shared_ptr<ShipPartSpecialWeapon> ShipPartSpecialWeapon::create() {
    auto part = std::make_shared<ShipPartSpecialWeapon>();
    part->construct();
    return part;
}

int ShipPartSpecialWeapon::fuelCost() const {
    // A dynamic_cast of a null pointer gives null, so a missing definition and one of another type
    // both end in NO_ITEM_FUEL_COST.
    const auto* bay = dynamic_cast<const SpecialWeapon*>(definition.get());
    return bay ? core::toInt32(bay->rechargeTicks) : NO_ITEM_FUEL_COST;
}

int ShipPartSpecialWeapon::salvoCount() const {
    const auto* bay = dynamic_cast<const SpecialWeapon*>(definition.get());
    return bay && bay->salvoCount > 1 ? bay->salvoCount : 1;
}

double ShipPartSpecialWeapon::share() const {
    const int cost = fuelCost();
    return cost < 1 ? 0 : static_cast<double>(cost) / salvoCount();
}

double ShipPartSpecialWeapon::chargeShare() const {
    const int cost = fuelCost();
    return cost < 1 ? 1 : static_cast<double>(rechargeTicks) / cost;
}

void ShipPartSpecialWeapon::_init() {
    const auto* bay = dynamic_cast<const SpecialWeapon*>(definition.get());
    if (!definition) return;
    // The difference may be far above fuelCost(); the first recharge() cuts it down. With a cost
    // of 300 and 1000 world ticks since the last launch, the bay starts at 1000 and stands at 300
    // after one tick.
    if (bay) rechargeTicks = SpecialWeapon::worldTicks() - bay->lastFiredWorldTicks;
    ShipPart::_init();
    makeGlow();
}

void ShipPartSpecialWeapon::makeGlow() {
    chargingSprite = qor::game::Entity::create();
    chargingSprite->additive = true;
    if (auto frames = qor::resource::Resources::getImageArray("charging.png"))
        chargingSprite->getHelper()->animate(frames);
    const auto carrier = ship();
    if (carrier && !carrier->layers.empty()) chargingSprite->setLayerByName(carrier->layers.front());
    addChild(chargingSprite, 0, GLOW_OFFSET_Y);
    if (side == 0) {
        chargingSprite->scaleX = chargingSprite->scaleY = PLAYER_GLOW_SCALE;
        chargingSprite->setAlpha(0);
    }
}

void ShipPartSpecialWeapon::_update() {
    lastFired += 1;
    if (extraButton) {
        ShipDisplay::installed().showCharge(*extraButton, chargeShare(), inUse);
    }
    if (!inUse) recharge();
    ShipPart::_update();
    decideAutomaticLaunch();
    runChargeUp();
    updateGlow();
}

void ShipPartSpecialWeapon::recharge() {
    rechargeTicks += 1;
    const auto carrier = ship();
    // Overcharge adds a second tick of charge on even internalTicks, so ten ticks of battle bring
    // 15 of charge instead of 10.
    if (carrier && carrier->overcharge > 0 && internalTicks % 2 == 0) rechargeTicks += 1;
    const int cost = fuelCost();
    if (rechargeTicks > cost) rechargeTicks = cost;
    auto* bay = dynamic_cast<SpecialWeapon*>(definition.get());
    if (bay && battleground()) bay->lastFiredWorldTicks -= 1;
}

void ShipPartSpecialWeapon::decideAutomaticLaunch() {
    const auto battle = battleground();
    const auto carrier = ship();
    if (!battle || !carrier) return;
    if (carrier == battle->playerShip && !forceMainMenuFire()) return;
    if (!mayStartCharging(*carrier)) return;
    // Stamped on the carrier, not on the bay: the other bays of a calm ship must now wait until
    // more than 200 of its ticks have passed.
    carrier->lastBigFire = carrier->internalTicks;
    if (charging == 0) charging = 1;
}

bool ShipPartSpecialWeapon::mayStartCharging(const Ship& carrier) {
    const auto s = getScene();
    if (!s || !s->guiLayerOK(0) || !aiShouldLaunch()) return false;
    // A calm ship has to pass both this test and the wait since lastBigFire; an angry one skips
    // both.
    if (!carrier.angry && randTicks % AUTO_PERIOD != 0) return false;
    return carrier.internalTicks - carrier.lastBigFire > AUTO_PERIOD || carrier.angry;
}

void ShipPartSpecialWeapon::runChargeUp() {
    if (charging <= 0) return;
    charging += 1;
    // A launch() that returns true leaves the count above CHARGE_UP. If it fired, the next tick
    // finds lastFired at 1, below LAUNCH_GAP, so launch() refuses and the count drops to 0. If it
    // was only put off, it is tried again on each tick.
    if (charging > CHARGE_UP && !launch()) charging = 0;
}

void ShipPartSpecialWeapon::updateGlow() {
    if (!chargingSprite) return;
    using qor::tools::Interpolation;
    const double alpha = chargingSprite->alpha;
    const auto carrier = ship();
    // On side 1 the glow follows the countdown directly: a count of 150 gives an alpha of 0.5, and
    // an interrupted bay goes dark at once.
    if (side == 1) chargingSprite->setAlpha(static_cast<double>(charging) / CHARGE_UP);
    else if (carrier && carrier->overcharge > 0) chargingSprite->setAlpha(Interpolation::tendTowards(alpha, 1, GLOW_STEP));
    else if (extraButton)
        chargingSprite->setAlpha(Interpolation::tendTowards(alpha, ShipDisplay::installed().iconSelected(*extraButton) ? 1 : 0, GLOW_STEP));
}

bool ShipPartSpecialWeapon::launch() {
    const auto carrier = ship();
    if (carrier && carrier->blockFiring()) return false;
    if (lastFired < LAUNCH_GAP) return false;
    // A bay whose item needs no charge launches whatever its count says.
    if (fuelCost() >= 1 && share() > rechargeTicks) {
        forcingFire = false;
        return false;
    }
    // Stands before the spending, so a launch that is put off costs no charge.
    if (!canLaunch() || !canFire()) return true;
    // With a cost of 100 and a salvo of 3 the share is 33.33 and each launch takes 33: the charge
    // goes 100, 67, 34, 1. All three launches pass the test above, and the next has to wait until
    // the charge is back at 34.
    rechargeTicks -= core::toInt32(share());
    if (auto* bay = dynamic_cast<SpecialWeapon*>(definition.get())) bay->lastFiredWorldTicks = SpecialWeapon::worldTicks();
    lastFired = 0;
    _launch();
    return true;
}

void ShipPartSpecialWeapon::click() {
    const auto t = getTargetFromCursor();
    if (requiresTarget()) {
        if (!t) return;
        t->battleFlash();
    }
    // Set before launch(), because getTarget() hands this pick to the player's bay. A bay that
    // needs no target may store null here, which drops an older pick.
    moverTarget = t;
    launch();
}

std::shared_ptr<objects::Actor> ShipPartSpecialWeapon::getTargetFromCursor() {
    const auto scene = getScene();
    if (!scene) return nullptr;
    const double x = qor::InputManager::mouse->x, y = qor::InputManager::mouse->y;
    std::shared_ptr<objects::Actor> found;
    scene->entities->every<objects::Actor>()->walk([&](const qor::game::Entity::Ptr& e) {
        auto& actor = static_cast<objects::Actor&>(*e);
        if (actor.side == side) return true;
        auto helper = actor.getHelper();
        // A coarse test with a 40 by 40 box around the cursor comes first, so the 36 pixel probes
        // run only for actors close to it.
        if (!helper->overlapsWithRect(x - PROBE_HALF, y - PROBE_HALF, 2 * PROBE_HALF, 2 * PROBE_HALF)) return true;
        for (int i = PROBE_FIRST; i <= PROBE_LAST; ++i)
            for (int j = PROBE_FIRST; j <= PROBE_LAST; ++j)
                if (actor.getHelper()->pixelCheck(x + PROBE_STEP * i, y + PROBE_STEP * j)) {
                    // Returning false ends the walk, so the first actor that is hit is the one
                    // picked.
                    found = std::static_pointer_cast<objects::Actor>(e);
                    return false;
                }
        return true;
    });
    return found;
}

std::shared_ptr<objects::Actor> ShipPartSpecialWeapon::getTarget() {
    const auto battle = battleground();
    if (battle && ship() == battle->playerShip && !battle->mainMenu) return moverTarget.lock();
    return ShipPart::getTarget();
}

bool ShipPartSpecialWeapon::forceMainMenuFire() {
    const auto battle = battleground();
    if (!battle || !battle->mainMenu) return false;
    bool enemy = false;
    bs.lock()->entities->every<CapitalShip>()->walk([&](const qor::game::Entity::Ptr& e) {
        enemy = static_cast<const CapitalShip&>(*e).side == 1;
        return !enemy;
    });
    return enemy;
}

void ShipPartSpecialWeapon::damaged(double, const std::shared_ptr<objects::Actor>&) {
    // A hit costs only the countdown. rechargeTicks is untouched, so the bay can start again as
    // soon as mayStartCharging() agrees.
    if (charging <= 0) return;
    charging = 0;
    objects::TextNotifier::create("Interrupted!", getX(), getY(), objects::TextNotifier::RED);
}

CORE_FIELDS(ShipPartSpecialWeapon, inUse, useOnce, charging, chargingSprite, lastFired, moverTarget)

}  // namespace battle::parts
