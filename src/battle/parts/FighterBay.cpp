/*
 * Turns one launch into a timed wave of craft with a small state machine. _launch only plays the
 * sound and enters the launch state; _update then releases craft at fixed ticks and returns to
 * idle, which allows the next launch. Each craft is a copy of the bay's side, depth, parent ship
 * and item damage, with the wave's shared heading.
 */
#include "battle/parts/FighterBay.h"

#include "battle/Bomber.h"
#include "battle/Fighter.h"
#include "battle/parts/BomberBay.h"
#include "battle/parts/ItemField.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/audio/GameSound.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

namespace {
const ItemField LAUNCH_COUNT("launchCount");
const ItemField DAMAGE("damage");
}  // namespace

std::shared_ptr<FighterBay> FighterBay::create() {
    auto part = std::make_shared<FighterBay>();
    part->construct();
    return part;
}

void FighterBay::construct() {
    ShipPartSpecialWeapon::construct();
    useOnce = true;
}

ShipPart::ImagePtr FighterBay::getIcon() { return qor::resource::Resources::getImage("fighteroverlay.png"); }

void FighterBay::_launch() {
    qor::audio::GameSound::playSound("fighter-launch.mp3");
    changeState(stateLaunch);
}

void FighterBay::_update() {
    ShipPartSpecialWeapon::_update();
    const int count = LAUNCH_COUNT.readInt(definition.get());
    // The heading is redrawn only while idle, so it freezes at launch and the whole wave shares
    // it.
    if (state == stateIdle) launchAngle = core::PlainRandom::next() * 360;
    if (state != stateLaunch || stateTicks < FIRST_TICK) return;
    // A count of 10 gives 8 * 10 + 45 = 125, so craft leave at ticks 10, 20 and so on to 120:
    // twelve in all. With large counts the wave can outlast BUSY_TICKS, and the bay goes idle only
    // after it ends.
    if (stateTicks < TICKS_PER_COUNT * count + WAVE_BASE) {
        if (stateTicks % CRAFT_GAP == 0) launchCraft();
    } else if (stateTicks >= BUSY_TICKS) {
        changeState(stateIdle);
    }
}

std::shared_ptr<Fighter> FighterBay::makeCraft() {
    // The type is tested here, so BomberBay gets its bombers without overriding this method.
    if (dynamic_cast<BomberBay*>(this)) return Bomber::create();
    return Fighter::create();
}

void FighterBay::launchCraft() {
    auto craft = makeCraft();
    craft->definition = definition;
    craft->setX(getX());
    craft->setY(getY() + LAUNCH_DROP);
    craft->side = side;
    craft->depth = depth;
    craft->setupDrift(launchAngle);
    craft->rotation = launchAngle;
    craft->hide();
    craft->parentShip = parentShip;
    craft->damage = DAMAGE.read(definition.get());
    // Craft from a bay with a depth below 0.75 go on the background layer, others in front of it
    // on BeforePlayer.
    craft->setLayerByName(depth < FAR_LAYER_DEPTH ? "Background" : "BeforePlayer");
}

CORE_FIELDS(FighterBay, stateIdle, stateLaunch, launchAngle)

}  // namespace battle::parts
