/*
 * Holds what the ship parts have in common: choosing a target, turning the player's mouse into aim
 * points and clicks, and filling in munitions. Each tick _update lets the recoil fade and, for a
 * side 0 part with an icon, passes on to handlePlayerInput, which sets mouseX and mouseY before it
 * calls the virtual click. fillMunition later reads that aim point, so the aim must be set before
 * a click. canFire guards the clicks of bays, while a bridge device's icon click goes straight
 * through.
 */
#include "battle/parts/ShipPart.h"

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "battle/Flare.h"
#include "battle/Munition.h"
#include "battle/ShipDisplay.h"
#include "battle/parts/ItemField.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "objects/ToolTip.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"

namespace battle::parts {

namespace {
const ItemField PART_DAMAGE("damage");
constexpr double START_SPREAD_X = 24, START_SPREAD_Y = 16;
constexpr double PART_TARGET_SHARE = 0.6;
}  // namespace

std::shared_ptr<ShipPart> ShipPart::create() {
    auto part = std::make_shared<ShipPart>();
    part->construct();
    return part;
}

void ShipPart::construct() {
    objects::Actor::construct();
    recoil = 0;
    // Parts of one ship do not all come ready on the same tick.
    rechargeTicks = -core::toInt32(core::PlainRandom::next() * 100);
}

void ShipPart::_init() {
    qor::game::Entity::_init();
    // A part without an item is allowed and simply gets no picture.
    if (!definition) return;
    definition->setupImages();
    if (auto image = definition->getImage()) setImage(image);
    else core::trace("no image: " + definition->name);
}

std::shared_ptr<objects::Actor> ShipPart::getTarget() { return getAutoTarget(); }

std::shared_ptr<objects::Actor> ShipPart::getAutoTarget() {
    const auto scene = getScene();
    if (!scene) return nullptr;
    // This walk runs over all flares and overwrites its find, so the last match wins. A flare of
    // the other side goes before any ship.
    if (attractedToFlares()) {
        std::shared_ptr<objects::Actor> flare;
        scene->entities->every<Flare>()->walk([&](const qor::game::Entity::Ptr& e) {
            auto& f = static_cast<Flare&>(*e);
            if (f.side != side && !f._removed) flare = std::static_pointer_cast<objects::Actor>(e);
        });
        if (flare) return flare;
    }
    // Two walks: the first counts the ships that qualify, the second takes the one at place id %
    // count. With id 7 and three ships, pick is 1, so the first is passed over and the second
    // taken. The choice can shift when a ship is lost, because the count changes.
    const auto& ships = scene->entities->every<CapitalShip>();
    int count = 0;
    auto candidate = [&](const qor::game::Entity& e) {
        return !e._removed && static_cast<const CapitalShip&>(e).side != side;
    };
    ships->walk([&](const qor::game::Entity::Ptr& e) {
        if (candidate(*e)) ++count;
    });
    if (count == 0) return nullptr;
    int pick = id % count;
    std::shared_ptr<objects::Actor> found;
    ships->walk([&](const qor::game::Entity::Ptr& e) {
        // The candidate test must come first: ships that do not qualify must not use up pick.
        if (!candidate(*e) || pick-- > 0) return true;
        found = std::static_pointer_cast<objects::Actor>(e);
        // Ends the walk; going on would let later ships overwrite found.
        return false;
    });
    return found;
}

std::shared_ptr<Battleground> ShipPart::battleground() const { return Battleground::of(*this); }

bool ShipPart::mouseInPlayField() {
    const auto battle = battleground();
    return battle && battle->mouseInPlayField();
}

bool ShipPart::shouldForceFire() {
    const auto* bay = dynamic_cast<const definitions::item::SpecialWeapon*>(definition.get());
    return bay && bay->focus == 1;
}

// A missing battle or ship does not forbid firing, but a missing scene does.
bool ShipPart::canFire() {
    const auto battle = battleground();
    if (battle && battle->finished()) return false;
    const auto carrier = ship();
    if (carrier && carrier->dying) return false;
    const auto s = getScene();
    return s && s->guiLayerOK(0);
}

void ShipPart::_update() {
    // With no new shots, a recoil of 1 falls to about 0.37 in 100 ticks.
    recoil *= RECOIL_DECAY;
    objects::Actor::_update();
    const auto battle = battleground();
    if (!battle || side != 0 || !extraButton) return;
    // While the player's ship flees, its parts take no input and show no tooltip.
    if (battle->playerShip && battle->playerShip->fleeing) return;
    handlePlayerInput(*battle);
    if (definition && extraButton->getHelper()->mOverPixelCheck())
        objects::ToolTip::createOver(extraButton, definition->toolTip());
}

void ShipPart::handlePlayerInput(Battleground&) {
    if (dynamic_cast<ShipPartBridge*>(this) && extraButton->getHelper()->mHit()) click();
    const auto carrier = ship();
    const bool overcharged = carrier && carrier->overcharge > 0 && dynamic_cast<ShipPartSpecialWeapon*>(this);
    if (forcingFire || overcharged) {
        // A held point goes before the overcharge target. It keeps firing after the button is
        // released, on each tick canFire allows, for as long as forcingFire stays set.
        if (forcingFire) {
            mouseX = forcingFireX;
            mouseY = forcingFireY;
        } else if (const auto target = getAutoTarget()) {
            mouseX = target->getX();
            mouseY = target->getY();
        } else {
            // With no enemy to aim at, an overcharged bay falls back to the mouse.
            aimAtMouse();
        }
        if (canFire()) click();
        // Leaving here keeps a held button from clicking a second time in the same tick.
        return;
    }
    if (mouseInPlayField() && ShipDisplay::installed().iconSelected(*extraButton) && qor::InputManager::mouse->down) {
        aimAtMouse();
        // The point is stored even if canFire refuses this tick; the branch above then fires at it
        // later.
        if (shouldForceFire()) {
            forcingFire = true;
            forcingFireX = mouseX;
            forcingFireY = mouseY;
        }
        if (canFire()) click();
    }
}

void ShipPart::aimAtMouse() {
    mouseX = getHelper()->getLocalMouseX();
    mouseY = getHelper()->getLocalMouseY();
}

bool ShipPart::ownAimedShot() const {
    const auto battle = battleground();
    // In the main menu no shot counts as the player's own, so shots there go for the target.
    return side != 1 && battle && ship() == battle->playerShip && !battle->mainMenu;
}

void ShipPart::fillMunition(Munition& m) {
    // Raised before the scatter below, so even the first shot strays. With recoil 1 and a
    // recoilAmount of 10, a draw of 0.9 moves the end point by 4.
    recoil += 1;
    m.damage = PART_DAMAGE.readInt(definition.get());
    m.endX = mouseX + (core::PlainRandom::next() - 0.5) * recoil * m.recoilAmount;
    m.endY = mouseY + (core::PlainRandom::next() - 0.5) * recoil * m.recoilAmount;
    m.setX(getX() + (core::PlainRandom::next() - 0.5) * START_SPREAD_X);
    m.setY(getY() + (core::PlainRandom::next() - 0.5) * START_SPREAD_Y);
    // Taken after the start is scattered, so it records where the munition really begins.
    m.initialX = m.getX();
    m.initialY = m.getY();
    m.side = side;
    m.depth = m.initialDepth = depth;
    m.definition = definition;
    m.parentShip = parentShip;
    m.target = getTarget();
    const std::string sprite = definition ? definition->weaponSprite : std::string();
    m.anim = qor::resource::Resources::getImageArray(sprite, true);
    // A sprite without a frame array becomes an animation of one frame, so anim is set and front
    // can be read below, though that frame may be null.
    if (!m.anim) m.anim = std::make_shared<Munition::Frames>(1, qor::resource::Resources::getImage(sprite));
    if (!m.anim->front()) core::trace("null anim: " + sprite);
    // Replaces the end point set above, so recoil has no effect on these shots. For a target 200
    // wide, the point lies up to 60 to either side of its position. Without a target the scattered
    // aim point stands.
    if (!ownAimedShot() && m.target) {
        m.endX = m.target->getX() + (core::PlainRandom::next() - 0.5) * PART_TARGET_SHARE * m.target->getWidth();
        m.endY = m.target->getY() + (core::PlainRandom::next() - 0.5) * PART_TARGET_SHARE * m.target->getHeight();
    }
}

CORE_FIELDS(ShipPart, parentShip, definition, extraButton, rechargeTicks, recoil, forcingFire, forcingFireX,
            forcingFireY, mouseX, mouseY)

}  // namespace battle::parts
