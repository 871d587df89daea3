/*
 * Rolls for a shot after each part update and, when one is due, aims a torpedo at a point short of
 * the target. _launch() picks its own target through lastEnemyShip() instead of getTarget(), and
 * leaves without sound or torpedo when there is none, the view is blocked or the glide is too
 * long.
 */
#include "battle/parts/TorpedoLauncher.h"

#include "battle/CapitalShip.h"
#include "battle/Torpedo.h"
#include "battle/parts/ItemField.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace battle::parts {

namespace {
const ItemField TORPEDO_DAMAGE("damage");
constexpr double GLIDE_SHARE = 5, GLIDE_SPREAD = 40;
constexpr double RISE_BASE = 80, RISE_SPREAD = 20;
constexpr double TORPEDO_PORT_Y = 12;
constexpr double START_DEPTH = 1, END_DEPTH = 0.5;
constexpr double HIT_CHANCE_ABOVE = 0.2;
}  // namespace

std::shared_ptr<TorpedoLauncher> TorpedoLauncher::create() {
    auto part = std::make_shared<TorpedoLauncher>();
    part->construct();
    return part;
}

void TorpedoLauncher::_update() {
    ShipPart::_update();
    fireByRate();
}

std::shared_ptr<objects::Actor> TorpedoLauncher::lastEnemyShip() {
    const auto scene = getScene();
    std::shared_ptr<objects::Actor> last;
    if (!scene) return last;
    scene->entities->every<CapitalShip>()->walk([&](const qor::game::Entity::Ptr& e) {
        // The walk is never cut short, so each match replaces the one before and the last one
        // stays.
        if (!e->_removed && static_cast<const CapitalShip&>(*e).side != side) last = std::static_pointer_cast<objects::Actor>(e);
    });
    return last;
}

void TorpedoLauncher::_launch() {
    const auto target = lastEnemyShip();
    if (!target || blockedByMiddleGround()) return;
    // A fifth of the distance, give or take 20: a target 1000 units to the right gives a glide
    // between 180 and 220. A target to the left gives a negative glide, which passes the limit
    // below.
    const double glide = (target->getX() - getX()) / GLIDE_SHARE + (core::PlainRandom::next() * GLIDE_SPREAD - GLIDE_SPREAD / 2);
    if (glide > MAX_GLIDE) return;
    qor::audio::GameSound::playSound("torpedo.mp3");
    auto torpedo = Torpedo::create();
    torpedo->startX = getX();
    torpedo->startY = getY() + TORPEDO_PORT_Y;
    double rise = -(core::PlainRandom::next() * RISE_SPREAD + RISE_BASE);
    // Side 0 sends its torpedo 80 to 100 units up, side 1 the same distance down.
    if (side == 1) rise = -rise;
    torpedo->endX = getX() + glide;
    torpedo->endY = getY() + rise;
    torpedo->startDepth = START_DEPTH;
    torpedo->endDepth = END_DEPTH;
    torpedo->hits = core::PlainRandom::next() > HIT_CHANCE_ABOVE;
    torpedo->target = target;
    torpedo->damage = TORPEDO_DAMAGE.readInt(definition.get());
    torpedo->setX(torpedo->startX);
    torpedo->setY(torpedo->startY);
    if (side == 1) torpedo->getHelper()->spawnParticle();
}

CORE_REGISTER(TorpedoLauncher) {}

}  // namespace battle::parts
