/*
 * Moves a map ship one step per update according to which planet links are set, and supplies the
 * sparks and health bar that ship classes can show. A departing ship keeps onPlanet until
 * doMovement replaces it on arrival, so code that cares about the planet ahead has to look at
 * target first, as inDeadSpace does.
 */
#include "galaxy/ShipIcon.h"

#include <cmath>

#include "battle/ShipDisplay.h"
#include "core/PlainRandom.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

std::shared_ptr<ShipIcon> ShipIcon::create() {
    auto icon = std::make_shared<ShipIcon>();
    icon->construct();
    return icon;
}

void ShipIcon::setTarget(const Planet& planet) {
    if (dynamic_cast<PlayerShipIcon*>(this)) target = planet;
}

bool ShipIcon::inDeadSpace() const {
    const Planet& planet = target ? target : onPlanet;
    return planet && planet->definition && planet->definition->deadSpace;
}

void ShipIcon::_update() {
    // Read before the move, so an arrival shows in the flag one update later, and a ship under way
    // keeps the flag of the planet it left.
    _inDeepDeadSpace = onPlanet && onPlanet->deepDeadSpace;
    if (!stationary) doMovement();
    GalaxyEntity::_update();
}

// False when the map has no player icon, so the ships then move at full pace.
bool ShipIcon::playerParked() const {
    const auto map = galaxy();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    return player && !player->target;
}

void ShipIcon::doMovement() {
    if (!target && onPlanet) {
        position->x = onPlanet->position->x;
        position->y = onPlanet->position->y;
        return;
    }
    // Hovering wins over a target; with just one of the two planets set, the ship stays where it
    // is.
    if (hoverA && hoverB) {
        position->x = (hoverA->position->x + hoverB->position->x) * 0.5;
        position->y = (hoverA->position->y + hoverB->position->y) * 0.5;
        return;
    }
    if (!target || hoverA || hoverB) return;
    double base = 1.0;
    if (playerParked()) {
        // The grace wears off in step with the pace: 100 lasts 100 updates at a tenth of the speed
        // or 10 at full speed, about the same flight. It can end below 0 (5 becomes -5), so test
        // it with > 0.
        if (noCollideTicks > 0) noCollideTicks -= PARKED_GRACE_STEP;
        base = PARKED_PACE;
    } else if (noCollideTicks > 0) {
        noCollideTicks -= UNDER_WAY_GRACE_STEP;
    }
    const double dx = target->position->x - position->x, dy = target->position->y - position->y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // A ship exactly on its target has no direction, and the divisions below would be by zero.
    if (distance > 0) {
        double speed = base * speedMult();
        if (speedPenalty > 0) speed *= 1 - speedPenalty;
        position->x += dx / distance * speed;
        position->y += dy / distance * speed;
    }
    // Uses the distance from before this step; the parked branch puts the ship exactly on the
    // planet in its next update.
    if (distance < ARRIVAL_DISTANCE) {
        onPlanet = target;
        target = nullptr;
    }
}

void ShipIcon::updateHealthCritical(const std::shared_ptr<definitions::ship::ShipDefinition>& ship) {
    if (!ship || ship->health > CRITICAL_HEALTH * ship->totalHealth) return;
    // The timer starts at 0, so the first critical call sparks at once; set to 20, it lets twenty
    // calls pass and sparks on the next.
    if (--healthCriticalEffectTimer >= 0) return;
    healthCriticalEffectTimer = SPARK_TICKS + qor::tools::Random::randInt(0, SPARK_SPREAD);
    makeSpark();
}

void ShipIcon::makeSpark() {
    auto spark = qor::game::Entity::create();
    const double r = core::PlainRandom::next(), s = core::PlainRandom::next();
    spark->position->x = position->x + (2 * r - 1) * getWidth() * 0.5;
    spark->position->y = position->y + (2 * s - 1) * getHeight() * 0.5;
    spark->getHelper()->animateOnce(qor::resource::Resources::getImageArray("shipCritical.png"), 3, true);
    spark->setLayerByName("BeforeGUI");
}

std::shared_ptr<qor::game::Entity> ShipIcon::hangHealthBar() {
    auto bar = battle::ShipDisplay::installed().makeBar("gs-health-backing.png", "gs-health-front.png", "BeforeGUI");
    if (!bar) return nullptr;
    battle::ShipDisplay::installed().placeBarOnMap(*bar);
    // The half heights make the edges meet: a ship 30 high with a bar 6 high gets it at an offset
    // of 18.
    addChild(bar, 0, getHeight() / 2 + bar->getHeight() / 2);
    return bar;
}

// The bar must not be null; the reference lets this clear the caller's own pointer too.
void ShipIcon::dropHealthBar(std::shared_ptr<qor::game::Entity>& bar) {
    if (children) children->remove(bar);
    bar->remove();
    bar = nullptr;
}

void ShipIcon::cleanUp() {
    GalaxyEntity::cleanUp();
    onPlanet = target = hoverA = hoverB = nullptr;
    questStage = nullptr;
}

CORE_FIELDS(ShipIcon, target, onPlanet, hoverA, hoverB, questStage, noCollideTicks, _inDeepDeadSpace, speedPenalty,
            stationary, healthCriticalEffectTimer)

}  // namespace galaxy
