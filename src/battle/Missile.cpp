/*
 * Flies a missile along the munition's path, turns its picture to follow and explodes it when the
 * flight share reaches 1. The blast takes its damage from the firing item, not from the damage
 * member.
 */
#include "battle/Missile.h"

#include "battle/parts/ItemField.h"
#include "definitions/item/ItemDefinition.h"
#include "objects/Effect.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace battle {

namespace {
const parts::ItemField MISSILE_DAMAGE("damage");
}

std::shared_ptr<Missile> Missile::create() {
    auto missile = std::make_shared<Missile>();
    missile->construct();
    return missile;
}

void Missile::construct() {
    Munition::construct();
    qor::audio::GameSound::playSound("missle.mp3");
    setLayerByName("Player");
    // Set after Munition::construct; it makes the path end at the moving target.
    homing = true;
}

void Missile::_init() {
    Munition::_init();
    // Frames set before _init take precedence over the default picture.
    if (!anim) anim = qor::resource::Resources::getImageArray("missile.png");
    if (anim) getHelper()->animate(anim);
}

void Missile::_update() {
    const int hitDamage = MISSILE_DAMAGE.readInt(definition.get());
    Munition::_update();
    moveTowardsDest();
    // Aims at the point one more step ahead: going from 90 to 100 looks toward 110.
    const double heading = getHelper()->angleToPoint(2 * getX() - lastX, 2 * getY() - lastY);
    rotation = qor::tools::Interpolation::tendTowardsAngle(rotation, heading, TURN_RATE);
    if (internalTicks < STRAIGHT_TICKS) rotation = heading;
    if (flightShare() >= 1) explode(hitDamage);
}

void Missile::explode(int hitDamage) {
    objects::Effect::createExplosion(getX(), getY(), 3, depth);
    qor::audio::GameSound::playSound("missle-hit.mp3");
    createDamage(getX(), getY(), hitDamage);
    remove();
}

CORE_REGISTER(Missile) {}

}  // namespace battle
