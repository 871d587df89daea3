/*
 * Runs a large ship tick by tick: steering, target marking, evasion, warnings, flight, formation,
 * float, jets and port motion, in that order, before the base ship's own update. Sideways movement
 * has two routes: steering, evasion and float change position directly, while formation keeping
 * and flight change dx. The evasion and float shares are also summed in evasionShift and
 * floatShift, so that formation keeping can subtract them and not fight them. The fleeing flag
 * links the rest: it blocks steering and formation keeping, builds the flight display and leads to
 * the final stage, in which the ship accelerates away.
 */
#include "battle/CapitalShip.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "battle/Battleground.h"
#include "battle/CapitalShipEvasionStrategy.h"
#include "battle/ShipDisplay.h"
#include "battle/parts/ShipPart.h"
#include "battle/parts/ShipPartBridge.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemImprovedFlee.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionSmallSupport.h"
#include "objects/Hint.h"
#include "objects/SceneView.h"
#include "objects/Warning.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"

namespace battle {

namespace {
using qor::resource::Resources;
constexpr int KEY_A = 65, KEY_D = 68;
constexpr double CAMERA_SPEED = 5;
constexpr double WARNING_LIFT = 48;
constexpr double LOW_FUEL = 0.2, LOW_HEALTH = 0.25;
constexpr double JET_FADE = 0.02, SMALL_JET_SCALE = 0.75, GLOW_SHIFT = 0.4;
constexpr int JET_FRAME_TICKS = 5, LATE_SCENE_TICKS = 100, GLOW_STEADY_TICKS = 50;
constexpr double CAPTION_LIFT = 24, CAPTION_SHARE = 0.4;
constexpr int CAPTION_SIZE = 7;
constexpr double DOCKED_CLIMB_TOP = -260, DOCKED_BRAKE = 0.96, DOCKED_CLIMB = 0.02;
constexpr int DOCKED_AWAY_TICKS = 300;
constexpr double DOCKED_AWAY_CLIMB = -0.4, DOCKED_AWAY_PUSH = 0.25, DEAD_AWAY_PUSH = 0.2;
constexpr double LANDED_Y = 160, BRAKE_Y = -20, LANDING_BRAKE = 0.985, DOCKED_BOB = 60;
}  // namespace

std::shared_ptr<CapitalShip> CapitalShip::create(int side) {
    auto ship = std::make_shared<CapitalShip>();
    ship->construct(side);
    return ship;
}

void CapitalShip::construct(int s) {
    // The order matters: _init puts the hull on entry 0, and the jets and the flight overlay use
    // entry 2.
    layers = s == 0 ? std::vector<std::string>{"Player", "JustBeforePlayer", "PlayerThrusters"}
                    : std::vector<std::string>{"EnemyShip", "JustBeforeEnemyShip", "EnemyShipThrusters"};
    empAnim = Resources::getImageArray("emp.png");
    sprites.clear();
    Ship::construct(s);
    landdy = 2.6;
    fleeing = false;
}

bool CapitalShip::inBattleScene() { return bs.lock() != nullptr; }

bool CapitalShip::isPlayerShip() {
    const auto battle = Battleground::of(*this);
    return battle && battle->playerShip.get() == this;
}

void CapitalShip::_init() {
    setLayerByName(layers[0]);
    // Only side 1 ships in a battle get an evasion planner; for the others evasion stays null and
    // _update skips it.
    if (side == 1 && inBattleScene()) evasion = CapitalShipEvasionStrategy::create(std::static_pointer_cast<CapitalShip>(self<Ship>()));
    Ship::_init();
    const auto battle = Battleground::of(*this);
    if (battle && isPlayerShip())
        if (const auto display = battle->playerDisplay()) healthBar = ShipDisplay::installed().healthBarOf(display);
}

void CapitalShip::_update() {
    const auto scene = getScene();
    // Steering comes before the soft-pause test, so it still moves the ship in a soft-paused
    // scene, while everything below the test stands still.
    if (side == 0 && inBattleScene()) updateFreeControl();
    if (scene && scene->softPaused) return;
    // The search includes this ship, so a ship already marked changes nothing. When the marked
    // ship of a side is gone, the next one of that side to update takes the mark.
    if (noOtherTargets()) isTarget = true;
    if (evasion) evasion->_update();
    if (side == 0 && inBattleScene()) {
        updateHint();
        updateWarnings();
    }
    // Flight is settled before formation keeping, which does nothing once fleeing is set; the
    // other order would give the ship one more formation push on the tick its flight begins.
    updateFlight();
    keepFormation();
    if (inBattleScene()) {
        const double drift = std::sin(randTicks / FLOAT_X_PERIOD) / FLOAT_SIZE;
        // The same amount goes into position and into the running sum. A change made to one alone
        // would make formation keeping or the evasion planner take the float for a real change of
        // place.
        position->x += drift;
        floatShift += drift;
        const double lift = std::sin(randTicks / FLOAT_Y_PERIOD + FLOAT_Y_PHASE) / FLOAT_SIZE;
        position->y += lift;
        floatShiftY += lift;
        if (isPlayerShip() && !finalFleeStage() && !leaving) getHelper()->cameraFollowLoosely(CAMERA_SPEED);
    }
    updateJetGlow();
    if (!onShipPanel) updateDockedMotion();
    // A ship with no total health shows an empty bar, which also avoids dividing by zero.
    if (healthBar) ShipDisplay::installed().setBarProgress(*healthBar, totalHealth > 0 ? health / totalHealth : 0);
    Ship::_update();
}

void CapitalShip::_remove() {
    // The flames and glows are not added as children of the ship, so they are removed here one by
    // one. Either list is null if the jets were never updated.
    for (const auto* list : {jet.get(), jetGlow.get()})
        if (list)
            for (const auto& e : *list)
                if (e) e->remove();
    if (fuelWarning) fuelWarning->remove();
    if (healthWarning) healthWarning->remove();
    Ship::_remove();
}

CapitalShip::HullExtent CapitalShip::hullExtent() {
    const auto image = getImage();
    if (!image) return {};
    // depthScaleMult sets how strongly depth shrinks the hull: depth 0.8 with a multiplier of 0.5
    // gives 1 - 0.2 * 0.5 = 0.9.
    const double scale = scaleOnDepth ? 1 - (1 - depth) * depthScaleMult : 1;
    const double h = image->getHeight();
    HullExtent e;
    e.width = (image->getWidth() - image->whiteSpaceLeft - image->whiteSpaceRight) * scale;
    // Heights are measured from the picture's centre, with up negative. A picture 100 high with
    // margins of 10 above and 20 below gives, at scale 1, top -40, bottom 30 and height 70.
    e.top = (image->whiteSpaceTop - h / 2) * scale;
    e.bottom = (h / 2 - image->whiteSpaceBottom) * scale;
    e.height = e.bottom - e.top;
    return e;
}

void CapitalShip::placeFloatingAt(double x, double y) {
    // Summed over the ticks, sin(ticks / period) / FLOAT_SIZE swings by the reach about a middle
    // that lies reach * cos(start phase) from where the ship starts.
    floatShift = -FLOAT_REACH_X * std::cos(randTicks / FLOAT_X_PERIOD);
    setX(x + floatShift);
    floatShiftY = -FLOAT_REACH_Y * std::cos(randTicks / FLOAT_Y_PERIOD + FLOAT_Y_PHASE);
    setY(y + floatShiftY);
}

bool CapitalShip::noOtherTargets() {
    const auto s = getScene();
    // Without a scene there are no other ships to ask, so an unmarked ship counts as the one to
    // mark.
    if (!s) return !isTarget;
    for (const auto& e : *s->entities->every<CapitalShip>()) {
        const auto& other = static_cast<const CapitalShip&>(*e);
        if (!other._removed && other.side == side && other.isTarget) return false;
    }
    return true;
}

std::shared_ptr<CapitalShip> CapitalShip::getTarget() {
    const auto s = getScene();
    if (!s) return nullptr;
    const auto& all = *s->entities->every<CapitalShip>();
    // Walking backwards over the list yields one opposing ship whatever its isTarget mark says;
    // null means that no opponent is left, and formation keeping then does nothing.
    for (std::size_t i = all.size(); i-- > 0;) {  // the most recently made first
        const auto& other = all[i];
        if (!other->_removed && static_cast<const CapitalShip&>(*other).side != side)
            return std::static_pointer_cast<CapitalShip>(other);
    }
    return nullptr;
}

bool CapitalShip::finalFleeStage() { return _finalFleeStage; }

// ---- Steering and formation ------------------------------------------------------------

void CapitalShip::updateFreeControl() {
    // The angry push reaches any side 0 ship in battle, since it comes before the test for the
    // player's ship.
    if (angry) position->x += 2;
    const auto battle = Battleground::of(*this);
    if (!battle || battle->playerShip.get() != this) return;
    // The push shrinks as speed grows: 0.05 at rest, 0.025 at speed 2.5 and 0 at speed 5, so
    // steering levels off near the top speed without a hard cap.
    const double fading = qor::tools::Interpolation::linearInterpolateLock(
        FULL_PUSH, 0, std::abs(freeControlSpeed) / TOP_STEERING_SPEED);
    bool left = false, right = false;
    // Keys are read in here too, so without a left button or after the battle has finished neither
    // mouse nor keys steer. If mouse and keys ask for opposite ways, left wins, because it is
    // tested first below.
    if (battle->moveLeftButton && !battle->finished()) {
        if (qor::InputManager::mouse->down) {
            if (battle->moveLeftButton->getHelper()->mOver()) left = true;
            else if (battle->moveRightButton && battle->moveRightButton->getHelper()->mOver()) right = true;
        }
        const auto& keys = *qor::InputManager::keyboard;
        if (keys.isDown(KEY_A) || keys.isDown(qor::Key::LEFT)) left = true;
        else if (keys.isDown(KEY_D) || keys.isDown(qor::Key::RIGHT)) right = true;
    }
    // A fleeing ship ignores the controls, but its steering speed still fades through COAST
    // instead of stopping at once.
    if (fleeing) left = right = false;
    // Steering against the present motion uses the full push, so the ship turns round quickly even
    // at top speed, where the fading push would be 0. With no input the speed falls by 1% a tick,
    // to about half after 69 ticks.
    if (left) freeControlSpeed -= freeControlSpeed > 0 ? FULL_PUSH : fading;
    else if (right) freeControlSpeed += freeControlSpeed < 0 ? FULL_PUSH : fading;
    else freeControlSpeed *= COAST;
    position->x += freeControlSpeed;
}

void CapitalShip::keepFormation() {
    if (fleeing) return;
    const auto target = getTarget();
    if (!target) return;
    const double fx = formationX;  // the menu's beta switch is on for good
    // The ship's place without evasion and float. Steering by the raw position would make dx pull
    // against every evasive move.
    const double place = position->x - evasionShift - floatShift;
    const double diff = place - target->position->x;
    // The player's ship gets no formation push, only the damping, and nobody chases a target in
    // its final flight stage.
    const bool chase = !isPlayerShip() && !target->finalFleeStage();
    // With formationX 600 the band for diff runs from 300 to 900. A place at 500 and a target at
    // 300 give 200, so the ship is pushed right; inside the band dx just dies away by 2% a tick.
    if (diff < fx - FORMATION_BAND) {
        if (chase) dx += FORMATION_PUSH;
        dx *= 0.99;
    } else if (diff > fx + FORMATION_BAND) {
        if (chase) dx -= FORMATION_PUSH;
        if (place > fx + 400) dx *= 0.99;
    } else {
        dx *= 0.98;
    }
}

// ---- Hint and warnings -----------------------------------------------------------------

void CapitalShip::updateHint() {
    if (Battleground::clickToFireCreated || !isPlayerShip()) return;
    // The menu's demonstration fight has no player at the controls: the one hint is kept
    // for the first battle a player fights.
    if (const auto battle = Battleground::of(*this); battle && battle->mainMenu) return;
    // The flag belongs to the class, not to this ship, so once these ticks have passed later
    // battles show no hint either.
    if (internalTicks >= HINT_TICKS) {
        Battleground::clickToFireCreated = true;
        return;
    }
    showFiringHint();
}

void CapitalShip::updateWarnings() {
    const bool lowFuel = definition && definition->fuel < LOW_FUEL * definition->totalFuel;
    // The sign is made once and kept in the field, so its sound plays once and not on each tick
    // below the limit. With a total of 100, fuel of 19 counts as low and 20 does not.
    if (lowFuel && !fuelWarning) fuelWarning = makeWarning("fuelwarning.png");
    if (lowFuel && fuelWarning) fuelWarning->position->setValues(position->x + getWidth() / 2, position->y - WARNING_LIFT);
    const bool lowHealth = health < LOW_HEALTH * totalHealth;
    if (lowHealth && !healthWarning) healthWarning = makeWarning("healthwarning.png");
    if (lowHealth && healthWarning)
        healthWarning->position->setValues(position->x + getWidth() / 2, position->y - WARNING_LIFT);
}

// ---- Flight ----------------------------------------------------------------------------

double CapitalShip::cargoFactor() {
    const auto world = base::WorldData::_singleton;
    const auto player = world ? world->player : nullptr;
    if (!player) return 2;
    const int space = player->getCargoSpace();
    if (space <= 0) return 2;  // no hold: as light as an empty one
    // The cast keeps the fraction: 25 units in a hold of 100 give 1 + (1 - 0.25) = 1.75. The
    // figures come from the world's player, whichever ship asks.
    return 1 + (1 - static_cast<double>(player->getCargo()) / space);
}

int CapitalShip::escapeTime() {
    int time = definition ? definition->escapeSpeed() : 0;
    for (const auto& part : bridgeItems) {
        const auto bridge = std::dynamic_pointer_cast<parts::ShipPartBridge>(part);
        if (!bridge || !bridge->definition || !bridge->definition->getClass().isA(
                                                  definitions::item::BridgeItemImprovedFlee::staticClass()))
            continue;
        // Improvements in use divide the time one after another: 600 ticks with one part of
        // attribute 100 become 300, and a cargo factor of 1.5 then makes 200. Each step drops its
        // fraction.
        if (bridge->inUse) time = static_cast<int>(time / (1 + bridge->definition->attribute / 100));
    }
    time = static_cast<int>(time / cargoFactor());
    // updateFlight divides by this value, so it must not reach 0, as it would for a ship without a
    // definition.
    return std::max(time, 1);
}

void CapitalShip::updateFlight() {
    // The time is worked out anew each tick, so a bridge item switched on or off during a flight
    // changes the remaining wait at once.
    const int time = escapeTime();
    if (definition && definition->alwaysFlee() && getHelper()->onScreen()) {
        // Only ticks spent on screen count, so such a ship starts to flee on its 501st visible
        // tick.
        forcedFleeing += 1;
        if (forcedFleeing > FORCED_FLIGHT_TICKS) fleeing = true;
    }
    // This must follow the forced flight above, which would otherwise set a dying ship fleeing
    // again.
    if (dying) fleeing = false;
    if (fleeing) {
        fleeingProgress += 1;
        // fleeOverlay doubles as the sign that the display exists. It is created here before its
        // alpha is set below, and cleared when flight stops so that a new flight builds it again.
        if (!fleeOverlay) buildFlightDisplay(time);
        if (fleeTextDisplay && fleeUnderlay)
            ShipDisplay::installed().setBarProgress(*fleeUnderlay, static_cast<double>(fleeingProgress) / time);
        fleeOverlay->alpha = static_cast<double>(fleeingProgress) / time;
        // The comparison is strict: with a time of 200 the final stage begins at progress 201.
        // moveInFlight uses the same test, so the acceleration starts on that tick.
        _finalFleeStage = fleeingProgress > time;
    } else {
        _finalFleeStage = false;
        if (fleeOverlay) fleeOverlay->remove();
        fleeOverlay = nullptr;
        fadeFlightDisplay();
    }
    if (fleeing || leaving) moveInFlight(time);
}

void CapitalShip::buildFlightDisplay(int time) {
    // A flight begun again while the last caption is still fading would otherwise leave the old
    // caption and bar behind.
    if (fleeTextDisplay) fleeTextDisplay->remove();
    if (fleeUnderlay) fleeUnderlay->remove();
    fleeOverlay = qor::game::Entity::create();
    if (const auto frames = Resources::getImageArray("fleeoverlay.png")) fleeOverlay->getHelper()->animate(frames);
    fleeOverlay->setLayerByName(layers[2]);
    fleeOverlay->additive = true;
    const auto& jets = definition ? definition->jetGlowPositions : nullptr;
    // Without a jet position the overlay sits at the ship's centre.
    const bool hasJet = jets && !jets->empty() && (*jets)[0].size() >= 2;
    addChild(fleeOverlay, hasJet ? (*jets)[0][0] : 0, hasJet ? (*jets)[0][1] : 0);
    fleeUnderlay = ShipDisplay::installed().makeBar("flee-backing.png", "flee-front.png", "gui0");
    if (fleeUnderlay) fleeUnderlay->setLayerByName("gui7");
    fleeTextDisplay = qor::game::Entity::create();
    // curFont is shared by all text, so the former font is put back as soon as the caption is set.
    const auto font = qor::tools::ImageManager::curFont;
    qor::tools::ImageManager::curFont = "Pixelation";
    fleeTextDisplay->getHelper()->setText("Fleeing", CAPTION_SIZE, 0xFFFFFF);
    qor::tools::ImageManager::curFont = font;
    // Negative is up: a ship 100 high gets its caption 0.4 * 100 + 24 = 64 above its position.
    const double lift = -CAPTION_SHARE * getHeight() - CAPTION_LIFT;
    addChild(fleeTextDisplay, 0, lift);
    fleeTextDisplay->setLayerByName("gui7");
    if (!fleeUnderlay) return;
    addChild(fleeUnderlay, 0, lift);
    ShipDisplay::installed().setBarProgress(*fleeUnderlay, static_cast<double>(fleeingProgress) / time);
}

void CapitalShip::fadeFlightDisplay() {
    if (!fleeTextDisplay) return;
    // From full alpha the caption takes about 200 ticks to vanish. Caption and bar are dropped
    // together, and the null caption ends the fading.
    fleeTextDisplay->alpha -= CAPTION_FADE;
    if (fleeUnderlay) fleeUnderlay->alpha -= CAPTION_FADE;
    if (fleeTextDisplay->alpha >= 0) return;
    fleeTextDisplay->remove();
    fleeTextDisplay = nullptr;
    if (fleeUnderlay) fleeUnderlay->remove();
    fleeUnderlay = nullptr;
}

void CapitalShip::moveInFlight(int time) {
    const double factor = cargoFactor();
    // With an empty hold the factor is 2, so dx grows by 0.14 a tick up to 18, which takes about
    // 129 ticks from rest. A leaving ship accelerates without waiting for the escape time.
    if (fleeingProgress > time || leaving) dx += FLIGHT_ACCELERATION * factor;
    if (dx > TOP_FLIGHT_SPEED * factor) dx = TOP_FLIGHT_SPEED * factor;
    const auto opponent = enemy.lock();
    // Only an enemy is taken out by distance, and only to the right: with its opponent at x 200 it
    // goes once past x 1800.
    if (side == 1 && opponent && position->x > opponent->position->x + FLED_BEYOND) remove();
}

// ---- Jets ------------------------------------------------------------------------------

void CapitalShip::updateJetGlow() {
    const double t = qor::tools::Interpolation::fromTo(position->x - lastX, -1, 2);
    if (!jet) jet = std::make_shared<std::vector<std::shared_ptr<qor::game::Entity>>>();
    if (!jetGlow) jetGlow = std::make_shared<std::vector<std::shared_ptr<qor::game::Entity>>>();
    const auto scene = getScene();
    const bool docked = scene && objects::SceneView::installed().isPort(*scene);
    // A ship resting at a port neither creates nor moves jets; they appear when the take-off push
    // raises dx.
    if (docked && dx < 0.01) return;
    const auto& positions = definition ? definition->jetGlowPositions : nullptr;
    if (!positions) return;
    for (std::size_t i = 0; i < positions->size(); ++i) placeJet(i, t);
}

void CapitalShip::createJet(std::size_t i) {
    const auto scene = getScene();
    const bool docked = scene && objects::SceneView::installed().isPort(*scene);
    // Both lists grow together, so index i means the same jet in jet, jetGlow and
    // jetGlowPositions.
    if (jet->size() <= i) jet->resize(i + 1);
    if (jetGlow->size() <= i) jetGlow->resize(i + 1);
    auto flame = qor::game::Entity::create();
    flame->setLayerByName(docked ? "JustBeforePlayer" : layers[2]);
    flame->setImage(Resources::getImage("jets0000.png"));
    jetAnim = Resources::getImageArray("jets.png");
    auto glow = qor::game::Entity::create();
    glow->setLayerByName(docked ? "JustBeforePlayer" : layers[2]);
    glow->setImage(Resources::getImage("jetglow0000.png"));
    glow->additive = true;
    glow->hide();  // the menu's beta switch is on for good
    if (scene && scene->ticks > LATE_SCENE_TICKS) flame->alpha = glow->alpha = 0;
    (*jet)[i] = flame;
    (*jetGlow)[i] = glow;
}

void CapitalShip::placeJet(std::size_t i, double t) {
    // Jets are made on first use. The caller has already made both lists and checked that the
    // definition has jet positions.
    if (jet->size() <= i || !(*jet)[i]) createJet(i);
    const auto& pair = (*definition->jetGlowPositions)[i];
    double jx = pair.size() > 0 ? pair[0] : 0, jy = pair.size() > 1 ? pair[1] : 0;
    if (scaleOnDepth) {
        // The offset shrinks with depth to stay on the hull: -40 at depth 0.5 becomes -20.
        jx *= depth;
        jy *= depth;
    }
    auto& flame = *(*jet)[i];
    auto& glow = *(*jetGlow)[i];
    flame.alpha = t;
    flame.position->setValues(position->x + jx, position->y + jy);
    // Each picture lasts 5 ticks and the list repeats: with 4 pictures, tick 23 gives 23 / 5 = 4,
    // which wraps to picture 0.
    if (jetAnim && !jetAnim->empty())
        flame.setImage((*jetAnim)[static_cast<std::size_t>(internalTicks / JET_FRAME_TICKS) % jetAnim->size()]);
    const bool small = definition->getClass().isA(definitions::ship::ShipDefinitionSmallSupport::staticClass());
    flame.scaleX = scaleX * (small ? SMALL_JET_SCALE : 1);
    flame.scaleY = scaleY * (small ? SMALL_JET_SCALE : 1);
    glow.position->setValues(flame.position->x + flame.getWidth() * GLOW_SHIFT * scaleX, flame.position->y);
    if (glow.internalTicks > GLOW_STEADY_TICKS) glow.alpha = 0.9 + core::PlainRandom::next() / 10;
    glow.scaleX = scaleX;
    glow.scaleY = scaleY;
    glow.alpha = std::min(glow.alpha + JET_FADE, 1.0);
    flame.alpha = std::min(flame.alpha + JET_FADE, 1.0);
}

// ---- The port --------------------------------------------------------------------------

void CapitalShip::updateDockedMotion() {
    const auto scene = getScene();
    const objects::SceneView& port = objects::SceneView::installed();
    if (!scene || !port.isPort(*scene)) return;
    const int flyingOff = port.takeOffTicks(*scene);
    if (port.portIsDead(*scene)) {
        if (flyingOff > 0) {
            // Testing for one exact tick plays the sound once, with no flag needed.
            if (flyingOff == 2) qor::audio::GameSound::playSound("dead-takeoff.mp3");
            dx += DEAD_AWAY_PUSH;
        }
    } else if (flyingOff > 0) {
        boostersEngaged = false;
        // Take-off has two stages. Below the top the climb gains 0.02 a tick; above it the climb
        // is braked by 4% a tick, and the sideways push waits until the climb is slower than 0.4
        // and more than 300 ticks have passed.
        if (position->y < DOCKED_CLIMB_TOP) {
            landdy *= DOCKED_BRAKE;
            if (flyingOff > DOCKED_AWAY_TICKS && landdy > DOCKED_AWAY_CLIMB) {
                dx += DOCKED_AWAY_PUSH;
                if (!playedFlyOffSound) qor::audio::GameSound::playSound("dead-takeoff.mp3");
                playedFlyOffSound = true;
            }
        } else {
            landdy -= DOCKED_CLIMB;
        }
        position->y += landdy;
    } else {
        // Landing sinks at landdy, brakes past y -20 and stops past 160. Braking from 2.6 covers
        // about 2.6 * 0.985 / 0.015 = 171 more units, so the ship is down to a creep near 160.
        if (position->y > LANDED_Y) {
            landdy = 0;
        } else if (position->y > BRAKE_Y) {
            landdy *= LANDING_BRAKE;
            boostersEngaged = true;
        }
        position->y += landdy;
    }
    // The bob is added in every port state and swings about 60 / 10 = 6 units either side of its
    // middle.
    position->y += std::sin(internalTicks / DOCKED_BOB) / 10;
}

void CapitalShip::showFiringHint() {
    // The hint needs the first special weapon's button to sit over; without one nothing is shown.
    if (specialWeapons.empty() || !specialWeapons[0] || !specialWeapons[0]->extraButton) return;
    objects::Hint::createOver(specialWeapons[0]->extraButton, "Click to fire!");
}

std::shared_ptr<objects::Warning> CapitalShip::makeWarning(const char* image) {
    auto warning = objects::Warning::create(Resources::getImage(image));
    qor::audio::GameSound::playSound("warning.mp3");
    return warning;
}

CORE_REGISTER(CapitalShip) {
    CORE_ADD_FIELDS(CapitalShip, landdy, healthBar, fleeOverlay, fleeTextDisplay, fleeUnderlay, _finalFleeStage,
                    forcedFleeing, divingIn, fleeingProgress, fuelWarning, healthWarning, playedFlyOffSound,
                    freeControlSpeed, jetAnim)
}

}  // namespace battle
